/*
 * Builds a dialog template in memory from the option rows, one check box per row and an OK button,
 * and runs it modally. A box's id is kFirstBox plus its row's index, so InitDialog and Click find
 * the option by the same arithmetic. A click changes Opts at once and then renews what depended on
 * the old value; the INI file is written only on OK.
 */
#include "shell/options_dialog.h"

#include "browser/neighbours_ahead.h"
#include "catalog/directory_scan.h"
#include "platform/dialog_resource.h"
#include "platform/win_controls.h"
#include "resources/resource_ids.h"
#include "state/browsing_state.h"
#include "state/options.h"
#include "state/shell_state.h"
#include "state/view_state.h"

#include <cstddef>

namespace {

// The check box of row k; positions in dialog units, a row every 15.
constexpr int kFirstBox = 1200;
constexpr int kRowStep = 15;
constexpr int kWidth = 240;

// The height follows the number of rows: with 7 rows it is 10 + 7 * 15 + 25 = 140 units, and the
// OK button runs from 120 to 134.
platform::DialogTemplate OptionsTemplate() {
    const int rows = static_cast<int>(OptionRows().size());
    platform::DialogTemplate dialog{"Options",
                                    WS_CAPTION | DS_CENTER,
                                    0,
                                    0,
                                    kWidth,
                                    10 + rows * kRowStep + 25,
                                    "Times New Roman",
                                    10,
                                    {}};
    for (int k = 0; k < rows; ++k)
        dialog.items.push_back({"BUTTON", OptionRows()[static_cast<std::size_t>(k)].caption,
                                kFirstBox + k, BS_AUTOCHECKBOX | WS_TABSTOP, 10, 10 + k * kRowStep,
                                kWidth - 20, 10});
    dialog.items.push_back({"BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, kWidth - 60,
                            10 + rows * kRowStep + 5, 50, 14});
    return dialog;
}

// The files identified anew, for an option that changes what they are.
void Reidentify() {
    ScanDirectory();
    InvalidateRect(Shell.ListPane, nullptr, FALSE);
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
}

// The current picture loaded again at its default size, for an option that changes it.
void Reshow() {
    View.Zoom = 0;
    Browse.LoadPending = true;
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
}

void InitDialog(HWND dialog) {
    for (std::size_t k = 0; k < OptionRows().size(); ++k)
        if (Opts.*OptionRows()[k].value)
            CheckDlgButton(dialog, kFirstBox + static_cast<int>(k), BST_CHECKED);
}

void Click(HWND dialog, int id) {
    if (id == IDOK) {
        SaveOptions();
        EndDialog(dialog, 1);
        return;
    }
    // Id 1203 gives row 3. An id below kFirstBox wraps to a huge index here and is turned away by
    // the next test, before any row is read. Escape arrives as IDCANCEL, 2, and ends there too, so
    // it does not close the dialog.
    const auto k = static_cast<std::size_t>(id - kFirstBox);
    if (id < kFirstBox || k >= OptionRows().size())
        return;
    const OptionRow& row = OptionRows()[k];
    // BS_AUTOCHECKBOX flips the mark on the screen by itself; this flips the value. The two agree
    // because InitDialog set the marks from the same values.
    Opts.*row.value = Opts.*row.value == 0 ? 1 : 0;
    // Every option shapes the pictures decoded ahead, or whether there are any.
    DropNeighbours();
    if (row.reidentifies)
        Reidentify();
    if (row.reshows)
        Reshow();
}

INT_PTR CALLBACK OptionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        InitDialog(dialog);
        return TRUE;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            Click(dialog, LOWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

void ShowOptionsDialog() {
    // DialogBoxParamA asks for the template by number, so it has to be registered under that
    // number first.
    platform::RegisterDialogResource(kOptionsDialog, OptionsTemplate());
    DialogBoxParamA(Shell.Instance, MAKEINTRESOURCEA(kOptionsDialog), Shell.MainWindow,
                    OptionsDialogProc, 0);
}
