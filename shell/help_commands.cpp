/*
 * Opens the help files through WinHelpA, with the start-up directory current during the call.
 */
#include "shell/help_commands.h"

#include "state/shell_state.h"

namespace {

constexpr ULONG_PTR kContentsContext = 1;
constexpr const char* kCatalogKeyword = "Catalog";

// What data means depends on command: a context number for HELP_CONTEXT, the address of a keyword
// for HELP_KEY.
void OpenFromStartupDirectory(HWND owner, const char* file, UINT command, ULONG_PTR data) {
    SetCurrentDirectoryA(Shell.StartupDirectory);
    WinHelpA(owner, file, command, data);
    SetCurrentDirectoryA(Shell.CurrentDirectory);
}

} // namespace

void ShowHelpContents() {
    OpenFromStartupDirectory(Shell.MainWindow, kHelpFile, HELP_CONTEXT, kContentsContext);
}

void ShowCatalog(HWND owner) {
    OpenFromStartupDirectory(owner, kCatalogFile, HELP_KEY,
                             reinterpret_cast<ULONG_PTR>(kCatalogKeyword));
}
