#include "browser/view_paint.h"

#include "browser/grid_scroll.h"
#include "browser/neighbours_ahead.h"
#include "browser/picture_zoom.h"
#include "browser/title.h"
#include "catalog/current_entry.h"
#include "catalog/file_kind.h"
#include "decode/icons/icon_painting.h"
#include "decode/load_picture.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_painting.h"
#include "decode/surface/surface_placement.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "state/slide_window.h"
#include "state/view_state.h"
#include "thumbs/thumb_grid.h"

namespace {

// The current entry as its stored kind says, from what the surface holds.
void DrawCurrentEntry() {
    const FileEntry* entry = CurrentEntry();
    const std::int32_t kind = entry ? entry->Kind : KindUnknown;
    if (kind == KindIcons) {
        PaintIcons(entry->FoundName);
    } else if (IsPictureKind(kind)) {
        PaintFrame();
        CopyVisibleRows();
    } else {
        PaintEmptyPane();
    }
}

// A picture decoded ahead is shown at once, whatever the display rate; then the neighbours
// of the entry are decoded ahead.
void LoadCurrentEntry() {
    DecodedPicture ahead = TakeNeighbour(Table.CurrentIndex);
    if (!ahead.bitmap)
        LoadPicture(Table.CurrentIndex, true);
    else if (LoadDecodedPictureNow(Table.CurrentIndex, ahead))
        DrawCurrentEntry();
    DecodeNeighboursOnceShown();
}

// While a show runs the load waits for its end: it would replace the slide in the surface,
// and a box it raised would sit behind the show.
void DrawPane() {
    if (Browse.ThumbMode) {
        PaintGrid();
    } else if (Browse.LoadPending && !SlideWindow) {
        Browse.LoadPending = false;
        ForgetZoomOfOtherEntries();
        LoadCurrentEntry();
    } else {
        DrawCurrentEntry();
    }
}

} // namespace

void PaintView() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(Shell.ViewPane, &ps);
    HPALETTE replaced = Surface.palette ? SelectPalette(dc, Surface.palette, FALSE) : nullptr;
    GetClientRect(Shell.ViewPane, &View.PaneRect);
    PlacePicture(View.PaneRect);
    UpdateGridScrollBar();
    ValidateRect(Shell.ViewPane, nullptr);
    if (Surface.header.biBitCount == 8)
        RealizePalette(dc);
    DrawPane();
    if (replaced)
        SelectPalette(dc, replaced, FALSE);
    EndPaint(Shell.ViewPane, &ps);
    UpdateTitle();
}
