/*
 * Chooses the decode scale: a live FitLoadsInto box comes first, then the view pane for drawing
 * loads, else 1. The box is one shared variable.
 */
#include "decode/surface/load_scale.h"

#include "decode/surface/surface_placement.h"
#include "state/options.h"
#include "state/view_drawing.h"
#include "state/view_state.h"

namespace {

// The box of the FitLoadsInto alive; 0 x 0 for none.
PictureSize fitBox{0, 0};

} // namespace

double LoadScale(PictureSize natural, bool drawing) {
    if (fitBox.width > 0 && fitBox.height > 0)
        return Opts.FitLarge ? FitScale(natural, fitBox) : 1.0;
    return drawing ? DefaultOrZoomScale(natural, PaneInPicturePixels()) : 1.0;
}

PictureSize PaneInPicturePixels() {
    const POINT pane = PicturePoint(POINT{View.PaneRect.right, View.PaneRect.bottom});
    return {pane.x, pane.y};
}

// Keeps the outer box, so nested objects must end in reverse order.
FitLoadsInto::FitLoadsInto(PictureSize box) : previous_(fitBox) {
    fitBox = box;
}

FitLoadsInto::~FitLoadsInto() {
    fitBox = previous_;
}
