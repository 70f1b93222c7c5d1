// What the view pane shares with the picture code and the background decoder.
#pragma once

#include "platform/win32.h"

#include <atomic>
#include <cstdint>

struct ViewPaneState {
    RECT PaneRect;    // the rectangle pictures are placed in (right, bottom = width, height)
    POINT DragAnchor; // the last mouse position of a picture drag
    // The picture's shown size over its own; 0 for its default size (fitted to the pane
    // while large pictures are fitted, else its own).
    double Zoom;
    // 1 while a pan or a decoder's row copy draws into the pane; the two never overlap.
    std::atomic<std::int32_t> BlitBusy;
};

extern ViewPaneState View;

// Waits until no one holds BlitBusy, then holds it.
void ClaimBlit();
void ReleaseBlit();
