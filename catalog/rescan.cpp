/*
 * Flags a load as pending and has both panes repainted, after a fresh scan in the case of Rescan.
 */
#include "catalog/rescan.h"

#include "catalog/directory_scan.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"

void ReloadPanes() {
    Browse.LoadPending = true;
    InvalidateRect(Shell.ListPane, nullptr, FALSE);
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
}

void Rescan() {
    ScanDirectory();
    ReloadPanes();
}
