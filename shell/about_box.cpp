/*
 * Runs the About box as a modal dialog whose procedure answers the two buttons; ShowAboutBox
 * returns once OK has ended it.
 */
#include "shell/about_box.h"

#include "resources/dialog_ids.h"
#include "resources/resource_ids.h"
#include "shell/help_commands.h"
#include "state/shell_state.h"

namespace {

// Every other command, the cancel command of Escape among them, is ignored.
INT_PTR CALLBACK AboutBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        // TRUE lets the dialog manager give the focus to the first tab stop, the OK button.
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK)
            EndDialog(box, IDOK);
        else if (LOWORD(wParam) == IdCatalog)
            ShowCatalog(box);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

void ShowAboutBox() {
    DialogBoxParamA(Shell.Instance, MAKEINTRESOURCEA(kAboutDialog), Shell.MainWindow, AboutBoxProc,
                    0);
}
