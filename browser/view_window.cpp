/*
 * Turns the view pane's window messages into actions on the shared browsing state.
 * Browse.ThumbMode decides what most mouse input means: in the grid it selects, opens and scrolls,
 * in picture mode it drags and zooms. Handlers rarely draw for themselves; they set the current
 * index, LoadPending or the layout, and PaintView later shows the result. HandleSize keeps the
 * pane rectangle and grid capacity in step with the window.
 */
#include "browser/view_window.h"

#include "browser/grid_scroll.h"
#include "browser/key_commands.h"
#include "browser/neighbours_ahead.h"
#include "browser/picture_pan.h"
#include "browser/picture_window.h"
#include "browser/picture_zoom.h"
#include "browser/selection.h"
#include "browser/thumb_cells.h"
#include "browser/thumb_switch.h"
#include "browser/view_paint.h"
#include "catalog/current_entry.h"
#include "catalog/enter_directory.h"
#include "catalog/file_kind.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_bitmap.h"
#include "decode/surface/surface_placement.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "state/view_drawing.h"
#include "state/view_state.h"
#include "thumbs/grid_layout.h"

namespace {

// Mouse positions are two unsigned 16-bit halves.
int MouseX(LPARAM lParam) {
    return LOWORD(static_cast<DWORD>(lParam));
}
int MouseY(LPARAM lParam) {
    return HIWORD(static_cast<DWORD>(lParam));
}

void HandleCreate(HWND hwnd) {
    ResetSurfaceHeader();
    CreateViewDrawing(hwnd);
}

void HandleDestroy(HWND hwnd) {
    DropNeighbours();
    ReleaseSurface();
    ReleaseViewDrawing(hwnd);
}

// PaneRect is refreshed first, because both the picture's placement and the grid's capacity are
// worked out from it.
void HandleSize(HWND hwnd) {
    GetClientRect(hwnd, &View.PaneRect);
    PlacePicture(View.PaneRect);
    // A pane grown past a reduced decode reads the picture again at the size it needs.
    if (ShownAboveDecode())
        Browse.LoadPending = true;
    Browse.GridTop = 0;
    GridCapacity = GridCapacityFor(View.PaneRect.right, View.PaneRect.bottom);
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Only a picture is dragged, with the left button alone; the grey pane of a folder or an
// unidentified file has nothing to move.
bool PictureCanPan(WPARAM keys) {
    const FileEntry* entry = CurrentEntry();
    // The keys are compared for equality, not tested for a bit: with Shift also held they are 1 |
    // 4 = 5, and the picture stays put.
    return keys == MK_LBUTTON && !Browse.ThumbMode && entry && IsPictureKind(entry->Kind);
}

void HandleMouseMove(WPARAM keys, LPARAM lParam) {
    if (!PictureCanPan(keys))
        return;
    ClaimBlit();
    PanPicture(MouseX(lParam), MouseY(lParam));
    ReleaseBlit();
}

// The grid's cell selection; false when no entry lies under the point.
bool SelectCellAt(int x, int y) {
    // CellAt limits a point past the last entry to that entry, so -1 is left for a pane without a
    // whole cell or an empty table.
    const int index = CellAt(x, y);
    if (index < 0)
        return false;
    SelectEntry(index);
    return true;
}

void HandleLeftDown(LPARAM lParam) {
    if (Browse.ThumbMode)
        SelectCellAt(MouseX(lParam), MouseY(lParam));
    else
        View.DragAnchor = POINT{MouseX(lParam), MouseY(lParam)};
}

// Picture mode: the grid. Grid: a folder cell opens the folder, any other cell its picture.
void HandleDoubleClick(LPARAM lParam) {
    // The first click of the pair has already come through HandleLeftDown, so in the grid a cell
    // is selected by now.
    if (!Browse.ThumbMode) {
        ToggleThumbnails();
        return;
    }
    const int index = CellAt(MouseX(lParam), MouseY(lParam));
    if (index < 0)
        return;
    // Set before the switch below: ToggleThumbnails marks a load pending, and the paint that
    // follows loads whatever entry CurrentIndex names.
    Table.CurrentIndex = index;
    const std::int32_t kind = Table.storage[index].Kind;
    if (kind == KindDirectory || kind == KindParent)
        OpenFolderEntry(index);
    else
        ToggleThumbnails();
}

void HandleRightDown(LPARAM lParam) {
    // In the grid the cell under the pointer is selected first, so the window opens on that entry,
    // and a click on no cell opens nothing. In picture mode the place of the click does not
    // matter.
    if (Browse.ThumbMode && !SelectCellAt(MouseX(lParam), MouseY(lParam)))
        return;
    // Guards picture mode, where the table may hold no current entry.
    if (CurrentEntry())
        OpenPictureWindow(Table.CurrentIndex);
}

} // namespace

LRESULT CALLBACK ViewWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        HandleCreate(hwnd);
        return 0;
    case WM_DESTROY:
        HandleDestroy(hwnd);
        return 0;
    case WM_SIZE:
        HandleSize(hwnd);
        return 0;
    case WM_PAINT:
    // Palette messages get a full paint too, since PaintView is where the surface's palette is
    // selected and, for 8-bit pictures, realized.
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
        PaintView();
        return 0;
    case WM_TIMER:
        if (wParam == kNeighbourTimer)
            NeighbourTimerTick();
        return 0;
    case WM_KEYDOWN:
        HandleKey(static_cast<int>(wParam));
        return 0;
    case WM_VSCROLL:
        // The low half is the scroll request, the high half the thumb's position.
        ScrollGrid(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        if (Browse.ThumbMode)
            ScrollGridByWheel(wParam);
        else
            ZoomPictureByWheel(wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
        HandleMouseMove(wParam, lParam);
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
