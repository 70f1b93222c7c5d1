/*
 * Turns scroll bar and wheel input into a new Browse.GridTop, the index of the first entry shown,
 * and invalidates the view pane so that the grid is redrawn from there.
 */
#include "browser/grid_scroll.h"

#include "browser/wheel_notches.h"
#include "catalog/file_entry.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "thumbs/grid_layout.h"

#include <algorithm>

namespace {

// With 20 entries and a GridCapacity of 11 this is 8: entries 8 to 19 fill the last view. It is
// negative for a shorter table, which ScrollGrid takes as no change.
int LastGridTop() {
    return Table.Count - GridCapacity - 1;
}

// The GridTop a request asks for; -1 when it changes nothing.
int ScrolledGridTop(int request, int position) {
    switch (request) {
    case SB_LINEUP:
        return Browse.GridTop > 0 ? Browse.GridTop - 1 : -1;
    case SB_LINEDOWN:
        return Browse.GridTop < LastGridTop() ? Browse.GridTop + 1 : -1;
    case SB_PAGEUP:
        return 0;
    case SB_PAGEDOWN:
        return LastGridTop();
    case SB_THUMBTRACK:
        return position;
    default:
        return -1;
    }
}

} // namespace

void UpdateGridScrollBar() {
    SetScrollPos(Shell.ViewPane, SB_VERT, Browse.GridTop, TRUE);
    if (Browse.ThumbMode && GridCapacity + 1 < Table.Count) {
        ShowScrollBar(Shell.ViewPane, SB_VERT, TRUE);
        SetScrollRange(Shell.ViewPane, SB_VERT, 0, LastGridTop(), FALSE);
    } else {
        ShowScrollBar(Shell.ViewPane, SB_VERT, FALSE);
    }
}

void ScrollGridByWheel(WPARAM wParam) {
    static int rest = 0;
    const int rows = WheelNotches(rest, wParam);
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. From
    // GridTop 5 with 4 columns, one row up gives 1, the next 0.
    const int top =
        std::clamp(Browse.GridTop - rows * GridColumns(), 0, std::max(0, LastGridTop()));
    if (top == Browse.GridTop)
        return;
    Browse.GridTop = top;
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
}

void ScrollGrid(int request, int position) {
    const int top = ScrolledGridTop(request, position);
    if (top < 0)
        return;
    Browse.GridTop = top;
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
}
