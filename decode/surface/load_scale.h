// The scale a load into the surface may decode a picture at, for a reader that can decode it
// reduced: the picture is shown no larger, so the pixels a full decode adds are never seen.
#pragma once

#include "decode/surface/picture_fit.h"

// A load that draws into the view pane: the pane's default or zoomed scale. A load while a
// FitLoadsInto is alive: fitted to its box while large pictures are fitted, else 1. Any other
// load (a thumbnail update, a picture copied at its own size): 1, the picture whole. natural
// is the picture as it is shown, turned as it will be.
double LoadScale(PictureSize natural, bool drawing);

// The view pane's size in the pixels a picture is drawn in (the screen's).
PictureSize PaneInPicturePixels();

// For the loads of its lifetime, a picture is shown fitted to box (device pixels of the
// slideshow's screen, a picture window's largest client area) instead of the view pane.
class FitLoadsInto {
  public:
    explicit FitLoadsInto(PictureSize box);
    ~FitLoadsInto();
    FitLoadsInto(const FitLoadsInto&) = delete;
    FitLoadsInto& operator=(const FitLoadsInto&) = delete;

  private:
    PictureSize previous_;
};
