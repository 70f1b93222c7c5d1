/*
 * Maps a view pane point to a table index.
 */
#include "browser/thumb_cells.h"

#include "catalog/file_entry.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "thumbs/grid_layout.h"

int CellAt(int x, int y) {
    RECT client{};
    GetClientRect(Shell.ViewPane, &client);
    const int columns = client.right / kCellSize;
    if (columns == 0 || client.bottom < kCellSize || Table.Count == 0)
        return -1;
    // With 4 columns and GridTop 8, the second cell of the second row is entry 13.
    const int index = y / kCellSize * columns + x / kCellSize + Browse.GridTop;
    return index > Table.Count - 1 ? Table.Count - 1 : index;
}
