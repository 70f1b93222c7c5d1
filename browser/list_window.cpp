/*
 * Turns the list pane's window messages into changes of Browse.ListTop, the first visible row, and
 * Table.CurrentIndex, the selected entry. A mouse press is converted from its y to a row and then
 * selected, opened or shown in a picture window. Scroll bar and wheel move ListTop alone and
 * invalidate the pane, so the rows are redrawn by a later WM_PAINT. Keys go on to HandleKey.
 */
#include "browser/list_window.h"

#include "browser/entry_commands.h"
#include "browser/key_commands.h"
#include "browser/list_drawing.h"
#include "browser/picture_window.h"
#include "browser/selection.h"
#include "browser/wheel_notches.h"
#include "catalog/file_entry.h"
#include "state/browsing_state.h"

#include <algorithm>

namespace {

void HandleSize(HWND hwnd) {
    // A new height changes how many rows fit, so the list goes back to the top, where any ListTop
    // left from the old height is replaced by a valid one.
    Browse.ListTop = 0;
    Browse.ListSpan = ListSpanFor(ReadListClient(hwnd));
    InvalidateRect(hwnd, nullptr, FALSE);
}

// The entry under a client y, limited to the last entry; -1 for an empty table.
int RowAt(LPARAM lParam) {
    // The y is the high word of lParam. With ListTop 10, a click in the third visible row gives 10
    // + 2 = 12; in a table of 5 entries, a click below the last row gives 4.
    int index = Browse.ListTop + HIWORD(static_cast<DWORD>(lParam)) / kListRowHeight;
    return index > Table.Count - 1 ? Table.Count - 1 : index;
}

// Clicking the current row again redraws nothing and does not reload the view; PreviousIndex
// still records the click.
void SelectRowAt(LPARAM lParam) {
    const int index = RowAt(lParam);
    if (index != Table.CurrentIndex)
        SelectEntry(index);
    else
        Browse.PreviousIndex = index;
}

void HandleLeftDown(LPARAM lParam) {
    if (Table.Count > 0)
        SelectRowAt(lParam);
}

// The first click of the pair has already come as WM_LBUTTONDOWN and selected the row through
// SelectRowAt, so the index is just set here before the entry is opened.
void HandleDoubleClick(LPARAM lParam) {
    if (Table.Count == 0)
        return;
    Table.CurrentIndex = RowAt(lParam);
    OpenEntry(Table.CurrentIndex);
}

// The row is selected first. OpenPictureWindow returns early for an entry that is no picture or
// has its window already, and then the click only selects.
void HandleRightDown(LPARAM lParam) {
    if (Table.Count == 0)
        return;
    SelectRowAt(lParam);
    OpenPictureWindow(Table.CurrentIndex);
}

// The new first row for a scroll bar request, or a negative number for no move. Row ListTop +
// ListSpan still counts as visible, hence the extra 1: 50 entries with ListSpan 19 give last = 30,
// showing 30 to 49. A list that fits makes last negative, which HandleScroll ignores.
int ScrolledTop(WPARAM wParam) {
    int last = Table.Count - Browse.ListSpan - 1;
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        return Browse.ListTop > 0 ? Browse.ListTop - 1 : -1;
    case SB_LINEDOWN:
        return Browse.ListTop < last ? Browse.ListTop + 1 : -1;
    case SB_PAGEUP:
        return 0;
    case SB_PAGEDOWN:
        return last;
    case SB_THUMBTRACK:
        return HIWORD(wParam);
    default:
        return -1;
    }
}

// Three rows a notch, towards the top for a turn away from the user.
void HandleWheel(HWND hwnd, WPARAM wParam) {
    // Static, so that what WheelNotches leaves in it survives until the next wheel message.
    static int rest = 0;
    constexpr int kRowsPerNotch = 3;
    // Kept at 0 or more because std::clamp needs its lower bound not to exceed the upper. One
    // notch away from the user takes ListTop 10 to 7, and 2 to 0.
    const int last = std::max(0, Table.Count - Browse.ListSpan - 1);
    const int top =
        std::clamp(Browse.ListTop - kRowsPerNotch * WheelNotches(rest, wParam), 0, last);
    if (top == Browse.ListTop)
        return;
    Browse.ListTop = top;
    InvalidateRect(hwnd, nullptr, FALSE);
}

void HandleScroll(HWND hwnd, WPARAM wParam) {
    int top = ScrolledTop(wParam);
    if (top < 0)
        return;
    Browse.ListTop = top;
    InvalidateRect(hwnd, nullptr, FALSE);
}

} // namespace

LRESULT CALLBACK ListWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateListDrawing(hwnd);
        return 0;
    case WM_DESTROY:
        ReleaseListDrawing(hwnd);
        return 0;
    case WM_SIZE:
        HandleSize(hwnd);
        return 0;
    case WM_PAINT:
        PaintList();
        return 0;
    case WM_KEYDOWN:
        HandleKey(static_cast<int>(wParam));
        return 0;
    case WM_VSCROLL:
        HandleScroll(hwnd, wParam);
        return 0;
    case WM_MOUSEWHEEL:
        HandleWheel(hwnd, wParam);
        return 0;
    case WM_LBUTTONDOWN:
        HandleLeftDown(lParam);
        return 0;
    case WM_LBUTTONDBLCLK:
        HandleDoubleClick(lParam);
        return 0;
    case WM_RBUTTONDOWN:
        HandleRightDown(lParam);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}
