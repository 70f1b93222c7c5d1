/*
 * Maps a menu command number to a function without arguments through one table. RunMenuCommand
 * walks that table and calls the entry whose number matches; a number without an entry passes
 * through with no effect. The actions that work on the file table change it first and then
 * invalidate the pane showing it, so the repaint follows from the message loop.
 */
#include "shell/menu_commands.h"

#include "browser/thumb_switch.h"
#include "catalog/directory_scan.h"
#include "resources/resource_ids.h"
#include "shell/about_box.h"
#include "shell/help_commands.h"
#include "shell/options_dialog.h"
#include "shell/preferences_dialog.h"
#include "slideshow/slideshow.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "thumbs/thumb_update.h"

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

// The grid from its first entry, which the update's progress and then its file show.
void RunThumbUpdate(void (*update)()) {
    Browse.GridTop = 0;
    SetThumbMode(true);
    update();
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
}

void FullUpdate() {
    RunThumbUpdate(FullThumbUpdate);
}

void FastUpdate() {
    RunThumbUpdate(FastThumbUpdate);
}

// DestroyWindow sends WM_DESTROY to MainWindowProc before it returns; that handler stops the
// background work, saves the settings and posts the quit message.
void Exit() {
    DestroyWindow(Shell.MainWindow);
}

struct MenuAction {
    int command;
    void (*run)();
};

// The other items of the menu do nothing.
constexpr MenuAction kMenuActions[] = {
    {CmdUnmarkAll, UnmarkAllFiles},
    {CmdMarkAll, MarkAllFiles},
    {CmdIdentifyAll, IdentifyAllFiles},
    {CmdStartSlideshow, StartSlideshow},
    {CmdExit, Exit},
    {CmdFullThumbUpdate, FullUpdate},
    {CmdFastThumbUpdate, FastUpdate},
    {CmdPreferences, ShowPreferencesDialog},
    {CmdOptions, ShowOptionsDialog},
    {CmdHelpContents, ShowHelpContents},
    {CmdAbout, ShowAboutBox},
};

} // namespace

void RunMenuCommand(int command) {
    for (const MenuAction& action : kMenuActions)
        if (action.command == command)
            action.run();
}
