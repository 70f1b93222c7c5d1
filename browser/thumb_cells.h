// The cells of the thumbnail grid under the mouse.
#pragma once

inline constexpr int kCellSize = 68;

// GridCapacity for a view client area: the whole cells it holds, minus one.
inline int GridCapacityFor(int width, int height) {
    return (width / kCellSize) * (height / kCellSize) - 1;
}

// Whole cells across the view pane.
int GridColumns();

// The entry under a view pane point: cells counted from GridTop without the grid's left
// margin, limited to the last entry. -1 when the pane holds no whole cell or the table no
// entry.
int CellAt(int x, int y);
