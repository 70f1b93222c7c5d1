// Drawing the display surface into the view pane, placed by Place.
#pragma once

#include <cstdint>

// Copies rowCount picture rows from firstRow (0 = top) into the pane.
void CopyRows(std::int32_t firstRow, std::int32_t rowCount);

// The light grey pane with a sunken frame around the picture's place; the place itself black
// until rows are copied. A surface without a picture gets the grey pane alone.
void PaintFrame();

// Fills the pane rectangle with light grey.
void PaintEmptyPane();
