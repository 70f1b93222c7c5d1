/*
 * Paints the pane in layers: the empty pane, then frames and plain captions for the cells in view,
 * then the thumbnails, and last the current entry's highlighted caption over its plain one. Both
 * cell passes share one GridView, so a cell number means the same place in each.
 */
#include "thumbs/thumb_grid.h"

#include "catalog/file_entry.h"
#include "decode/surface/surface_painting.h"
#include "state/browsing_state.h"
#include "state/view_drawing.h"
#include "state/view_state.h"
#include "thumbs/cell_frame.h"
#include "thumbs/grid_captions.h"
#include "thumbs/grid_layout.h"
#include "thumbs/thumb_lookup.h"
#include "thumbs/thumb_reader.h"

#include <algorithm>

namespace {

// The cells from GridTop whose rows start inside the pane.
struct GridView {
    int columns;
    int cells;
};

void DrawCells(const GridView& grid) {
    // Added in 64 bits so that GridTop plus the cell count cannot overflow; the last page stops at
    // Table.Count.
    const int end = static_cast<int>(
        std::min<long long>(Table.Count, static_cast<long long>(Browse.GridTop) + grid.cells));
    for (int i = Browse.GridTop; i < end; ++i) {
        const POINT cell = CellOrigin(i - Browse.GridTop, grid.columns);
        DrawCellFrame(ViewContext(), cell.x, cell.y);
        DrawThumbCaption(i, false);
    }
}

// Records are drawn in file order, so of two for the same entry the later shows.
void DrawThumbnails(const GridView& grid) {
    ThumbReader reader;
    if (!reader.Open())
        return;
    EntryNames entries;
    const BITMAPINFO layout = ThumbPixelLayout();
    ThumbRecord record;
    while (reader.Next(&record)) {
        // The entry's cell number in the pane: with GridTop 20, entry 25 is cell 5. Entries
        // scrolled above give a negative number and are skipped.
        const long long d =
            static_cast<long long>(FindThumbEntry(entries, record.name)) - Browse.GridTop;
        if (d < 0 || d >= grid.cells)
            continue;
        SetDIBits(ThumbWork(), ThumbBitmap(), 0, kThumbSide, record.pixels, &layout,
                  DIB_RGB_COLORS);
        const POINT cell = CellOrigin(static_cast<int>(d), grid.columns);
        BitBlt(ViewContext(), cell.x + kThumbInset, cell.y + kThumbInset, kThumbSide, kThumbSide,
               ThumbWork(), 0, 0, SRCCOPY);
    }
}

} // namespace

void PaintGrid() {
    PaintEmptyPane();
    const int columns = View.PaneRect.right / kCellSize;
    if (columns == 0)
        return;
    // Rounded up so that a row cut off by the pane's bottom is still drawn: two and a half cells
    // of height make 3 rows.
    const int rows = (View.PaneRect.bottom + kCellSize - 1) / kCellSize;
    const GridView grid{columns, columns * rows};
    DrawCells(grid);
    DrawThumbnails(grid);
    DrawThumbCaption(Table.CurrentIndex, true);
}
