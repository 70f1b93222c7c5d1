// Painting the view pane.
#pragma once

// The thumbnail grid, or in picture mode the current entry: loaded when a load is pending,
// otherwise drawn again from the surface placed at its top-left corner. Ends with the title.
void PaintView();
