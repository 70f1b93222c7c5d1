/*
 * Measures the view pane afresh on each call; the division drops a partial cell.
 */
#include "thumbs/grid_layout.h"

#include "state/shell_state.h"

std::int32_t GridCapacity = 0;

int GridColumns() {
    RECT client{};
    GetClientRect(Shell.ViewPane, &client);
    return client.right / kCellSize;
}
