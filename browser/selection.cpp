/*
 * Moves the current entry and passes the change to both panes. PreviousIndex must be stored before
 * CurrentIndex changes, since the row redraw and the caption highlight both use it to clear the
 * old selection.
 */
#include "browser/selection.h"

#include "browser/list_drawing.h"
#include "catalog/file_entry.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "thumbs/grid_captions.h"

void SelectEntry(int index) {
    Browse.PreviousIndex = Table.CurrentIndex;
    Table.CurrentIndex = index;
    DrawListRow(Browse.PreviousIndex);
    DrawListRow(Table.CurrentIndex);
    NotifyViewOfSelection();
}

void NotifyViewOfSelection() {
    if (Browse.ThumbMode) {
        DrawThumbCaption(Browse.PreviousIndex, false);
        DrawThumbCaption(Table.CurrentIndex, true);
        return;
    }
    Browse.LoadPending = true;
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
}
