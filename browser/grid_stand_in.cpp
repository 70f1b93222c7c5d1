// A stand-in for the thumbnail grid that draws no thumbnails: the empty pane with the captions
// of the entries from GridTop, the current one highlighted.
#include "browser/grid_stand_in.h"

#include "browser/grid_captions.h"
#include "catalog/file_entry.h"
#include "decode/surface_painting.h"
#include "state/browsing_state.h"

void PaintGrid() {
    PaintEmptyPane();
    for (int i = Browse.GridTop; i < Table.Count; ++i)
        DrawThumbCaption(i, false);
    DrawThumbCaption(Table.CurrentIndex, true);
}
