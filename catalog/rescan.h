// Showing the current directory afresh in both panes.
#pragma once

// Sets LoadPending and invalidates both panes without erasing: what follows every scan the
// user is shown.
void ReloadPanes();

// Scans the current directory again, then ReloadPanes.
void Rescan();
