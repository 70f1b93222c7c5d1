#include "browser/thumb_cells.h"

#include "browser/list_window.h"
#include "browser/title.h"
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

bool SelectCellAt(int x, int y) {
    const int index = CellAt(x, y);
    if (index < 0)
        return false;
    Browse.PreviousIndex = Table.CurrentIndex;
    Table.CurrentIndex = index;
    DrawListRow(Browse.PreviousIndex);
    DrawListRow(Table.CurrentIndex);
    DrawThumbCaption(Browse.PreviousIndex, false);
    DrawThumbCaption(Table.CurrentIndex, true);
    return true;
}
