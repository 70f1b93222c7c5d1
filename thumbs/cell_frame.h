// The raised frame of a thumbnail grid cell.
#pragma once

// Draws into the view context the frame of the cell whose origin is (x, y): a black outline
// round a light grey interior, with a white line along its top and left edges and a grey one
// along its right and bottom edges.
void DrawCellFrame(int x, int y);
