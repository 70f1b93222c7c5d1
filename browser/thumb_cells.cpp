#include "browser/thumb_cells.h"

#include "catalog/file_entry.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"

namespace {

RECT PaneClient() {
    RECT client{};
    GetClientRect(Shell.ViewPane, &client);
    return client;
}

} // namespace

int GridColumns() {
    return PaneClient().right / kCellSize;
}

int CellAt(int x, int y) {
    const RECT client = PaneClient();
    const int columns = client.right / kCellSize;
    if (columns == 0 || client.bottom < kCellSize || Table.Count == 0)
        return -1;
    const int index = y / kCellSize * columns + x / kCellSize + Browse.GridTop;
    return index > Table.Count - 1 ? Table.Count - 1 : index;
}
