// Drawing the display surface into the view pane, placed by Place.
#pragma once

#include <cstdint>

// Copies rowCount picture rows from firstRow (0 = top) into the pane; a reduced or zoomed
// picture's rows are drawn at its shown size, filtered by area.
void CopyRows(std::int32_t firstRow, std::int32_t rowCount);

// The picture's whole visible part.
void CopyVisibleRows();

// The light grey pane with a sunken frame around the picture's place; the place itself black
// until rows are copied. A surface without a picture gets the grey pane alone.
void PaintFrame();

// Fills the pane rectangle with light grey.
void PaintEmptyPane();
