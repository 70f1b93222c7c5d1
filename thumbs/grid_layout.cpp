/*
 * Divides the pane's client width by the cell size, truncating: 400 pixels give 5 columns, fewer
 * than 68 give 0.
 */
#include "thumbs/grid_layout.h"

#include "state/shell_state.h"

int GridColumns() {
    RECT client{};
    GetClientRect(Shell.ViewPane, &client);
    return client.right / kCellSize;
}
