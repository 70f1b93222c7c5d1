// Where the cells of the thumbnail grid lie in the view pane.
#pragma once

#include "platform/win32.h"

inline constexpr int kCellSize = 68;
// The grid starts this far from the pane's left edge, at its top edge.
inline constexpr int kGridLeftMargin = 5;
// A thumbnail is a square of kThumbSide pixels, kThumbInset right of and below its cell's
// origin.
inline constexpr int kThumbSide = 48;
inline constexpr int kThumbInset = 5;

// GridCapacity for a view client area: the whole cells it holds, minus one.
inline int GridCapacityFor(int width, int height) {
    return (width / kCellSize) * (height / kCellSize) - 1;
}

// The whole cells the view pane holds, minus one, as last laid out.
extern std::int32_t GridCapacity;

// Whole cells across the view pane.
int GridColumns();

// The origin of the cell d places after GridTop's in a grid of columns (at least one)
// columns. Divisions truncate, so a cell before GridTop lies outside the pane.
inline POINT CellOrigin(int d, int columns) {
    return POINT{d % columns * kCellSize + kGridLeftMargin, d / columns * kCellSize};
}
