#include "shell/menu_commands.h"

#include "catalog/directory_scan.h"
#include "resources/resource_ids.h"
#include "state/shell_state.h"

namespace {

void UnmarkAllFiles() {
    MarkAll(false);
    InvalidateRect(Shell.ListPane, nullptr, FALSE);
}

void MarkAllFiles() {
    MarkAll(true);
    InvalidateRect(Shell.ListPane, nullptr, FALSE);
}

void IdentifyAllFiles() {
    IdentifyAll();
    InvalidateRect(Shell.ListPane, nullptr, FALSE);
}

void Exit() {
    DestroyWindow(Shell.MainWindow);
}

struct MenuAction {
    int command;
    void (*run)();
};

// Thumbnails, the slideshow, the preferences, help and the About box are added to this table
// as they arrive.
constexpr MenuAction kMenuActions[] = {
    {CmdUnmarkAll, UnmarkAllFiles},
    {CmdMarkAll, MarkAllFiles},
    {CmdIdentifyAll, IdentifyAllFiles},
    {CmdExit, Exit},
};

} // namespace

void RunMenuCommand(int command) {
    for (const MenuAction& action : kMenuActions)
        if (action.command == command)
            action.run();
}

// The rename box and the drive bar's buttons arrive with the file operations and the
// drive bar.
void HandleControlNotification(HWND, int) {}
