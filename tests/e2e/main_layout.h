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

// A strip down the first rows of the list between the kind icon and the name (x = 16 to
// 19), which only the rows' backgrounds colour; and how it looks with row current current:
// grey there, white in the other rows.
Rect RowBackgroundStrip(int width, int height, int rows);
Image RowBackgrounds(int current, int rows);

// The client area as it must look before anything is listed or shown: the light grey
// strip with its white top line and the drive bar's buttons (drives c: and z:, then the
// thumbnail and slideshow buttons; their edges are compared, not their faces), white
// margins, black pane borders, a light grey view pane and a white list.
Image EmptyLayout(int width, int height);

} // namespace e2e
