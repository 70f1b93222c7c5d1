// The raised frame of a thumbnail grid cell.
#pragma once

#include "platform/win32.h"

// The frame covers (2, 2) to (56, 56) of its cell.
inline constexpr int kFrameStart = 2;
inline constexpr int kFrameEnd = 56;

// Draws into dc the frame of the cell whose origin is (x, y): a black outline round a light
// grey interior, with a white line along its top and left edges and a grey one along its
// right and bottom edges.
void DrawCellFrame(HDC dc, int x, int y);
