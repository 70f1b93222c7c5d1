// Where a picture shown at its natural size lies in a pane, and the sunken frame around it.
#pragma once

#include "tests/e2e/screen_image.h"

namespace e2e {

// The pane (its client area, width x height) showing picture: light grey, the picture
// centred (the remainder of an odd difference dropped) inside a one-pixel frame, black
// along its top and left and white along its right and bottom; a picture larger than the
// pane shows its top-left part, the frame beyond the pane's edges.
Image PaneShowing(int width, int height, const Image& picture);

} // namespace e2e
