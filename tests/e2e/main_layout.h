// The main window's layout rules, for a client area of width x height: the top strip, the
// view pane on the left and the 346-pixel list pane against the right edge, 2-pixel
// margins and a 4-pixel gap between the panes.
#pragma once

#include "tests/e2e/screen_image.h"

namespace e2e {

Rect ViewPane(int width, int height);
Rect ListPane(int width, int height);
// A bordered pane's client area: the pane less its one-pixel border.
Rect PaneClient(const Rect& pane);
// List row n (from the first row shown), 14 pixels high across the list's client area.
Rect ListRow(int width, int height, int n);

// The client area as it must look before anything is listed or shown: the light grey
// strip with its white top line and the drive bar's buttons (drives c: and z:, then the
// thumbnail and slideshow buttons; their edges are compared, not their faces), white
// margins, black pane borders, a light grey view pane and a white list.
Image EmptyLayout(int width, int height);

} // namespace e2e
