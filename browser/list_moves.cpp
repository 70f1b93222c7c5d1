#include "browser/list_moves.h"

#include "browser/list_drawing.h"
#include "browser/selection.h"
#include "catalog/file_entry.h"
#include "catalog/rescan.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"

#include <algorithm>

namespace {

// Makes index (already within the table) current; false when it is current already, or the
// table is empty.
bool MoveTo(int index) {
    Browse.PreviousIndex = Table.CurrentIndex;
    if (Table.Count == 0 || index == Table.CurrentIndex)
        return false;
    Table.CurrentIndex = index;
    return true;
}

// After a step: scrolled by one row when scrolled is set, else the two rows drawn again.
void ShowStep(bool scrolled) {
    if (scrolled) {
        InvalidateRect(Shell.ListPane, nullptr, FALSE);
    } else {
        DrawListRow(Browse.PreviousIndex);
        DrawListRow(Table.CurrentIndex);
    }
    NotifyViewOfSelection();
}

int LastIndex() {
    return Table.Count - 1;
}

} // namespace

void StepBack() {
    if (!MoveTo(std::max(Table.CurrentIndex - 1, 0)))
        return;
    const bool above = Browse.ListTop > Table.CurrentIndex;
    if (above)
        --Browse.ListTop;
    ShowStep(above);
}

void StepForward() {
    if (!MoveTo(std::min(Table.CurrentIndex + 1, LastIndex())))
        return;
    const bool below = Browse.ListTop + Browse.ListSpan < Table.CurrentIndex;
    if (below)
        ++Browse.ListTop;
    ShowStep(below);
}

void PageBack() {
    if (!MoveTo(std::max(Table.CurrentIndex - Browse.ListSpan, 0)))
        return;
    Browse.ListTop = Table.CurrentIndex;
    ReloadPanes();
}

void PageForward() {
    if (!MoveTo(std::min(Table.CurrentIndex + Browse.ListSpan, LastIndex())))
        return;
    Browse.ListTop = std::max(Table.CurrentIndex - Browse.ListSpan, 0);
    ReloadPanes();
}
