/*
 * Runs the Preferences dialog directly on the live settings: a click or scroll changes Prefs at
 * once, and OK saves them and closes the box. Two tables tie control numbers to members of
 * Settings; InitDialog walks them to check the buttons, and Click walks them to store a change. A
 * change to the sorting also rescans the directory while the dialog is open.
 */
#include "shell/preferences_dialog.h"

#include "catalog/directory_scan.h"
#include "resources/dialog_ids.h"
#include "resources/resource_ids.h"
#include "state/settings.h"
#include "state/shell_state.h"

#include <cstdint>

namespace {

constexpr int kLongestPause = 60;

struct FlagBox {
    int id;
    std::int32_t Settings::*flag;
    bool resorts; // the list is sorted anew when it changes
};

// In the order the boxes are checked on opening.
constexpr FlagBox kFlagBoxes[] = {
    {IdIdentify, &Settings::IdentifyFlag, false}, {IdTwoPass, &Settings::TwoPassFlag, false},
    {IdSlowDct, &Settings::SlowDctFlag, false},   {IdFancyUp, &Settings::FancyUpFlag, false},
    {IdRandom, &Settings::RandomFlag, false},     {IdMarked, &Settings::MarkedFlag, false},
    {IdLoop, &Settings::LoopFlag, false},         {IdConfirm, &Settings::ConfirmFlag, false},
    {IdDescend, &Settings::DescendFlag, true},
};

// Button first + value stands for the value of mode.
struct RadioGroup {
    int first;
    int last;
    std::int32_t Settings::*mode;
    bool resorts;
};

// In the order the groups are checked on opening.
constexpr RadioGroup kRadioGroups[] = {
    {IdSortFirst, IdSortLast, &Settings::SortMode, true},
    {IdDitherFirst, IdDitherLast, &Settings::DitherMode, false},
    {IdRateFirst, IdRateLast, &Settings::RateMode, false},
};

// The list sorted anew behind the dialog; the scan keeps the current entry by its name.
void Resort() {
    ScanDirectory();
    InvalidateRect(Shell.ListPane, nullptr, FALSE);
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
}

// A stored value outside a group checks none of its buttons.
void CheckGroup(HWND dialog, const RadioGroup& group) {
    // Added in 64 bits so that an extreme stored value cannot overflow. Sort mode 3 gives 1053,
    // inside 1050 to 1055.
    const std::int64_t button = std::int64_t{group.first} + Prefs.*group.mode;
    const bool inGroup = button >= group.first && button <= group.last;
    // The number before the group matches no button, so the whole group is cleared.
    CheckRadioButton(dialog, group.first, group.last,
                     inGroup ? static_cast<int>(button) : group.first - 1);
}

void InitDialog(HWND dialog) {
    SetDlgItemInt(dialog, IdPauseText, static_cast<UINT>(Prefs.PauseLength), FALSE);
    HWND bar = GetDlgItem(dialog, IdPauseBar);
    // The range comes first, because a position is clamped to the range in force.
    SetScrollRange(bar, SB_CTL, 0, kLongestPause, FALSE);
    SetScrollPos(bar, SB_CTL, Prefs.PauseLength, TRUE);
    for (const FlagBox& box : kFlagBoxes)
        if (Prefs.*box.flag)
            CheckDlgButton(dialog, box.id, BST_CHECKED);
    for (const RadioGroup& group : kRadioGroups)
        CheckGroup(dialog, group);
}

// The buttons have already changed their own marks. The flag is toggled without reading the box,
// which relies on InitDialog having made the two agree.
void Click(HWND dialog, int id) {
    if (id == IDOK) {
        SaveSettings();
        EndDialog(dialog, 1);
        return;
    }
    for (const FlagBox& box : kFlagBoxes)
        if (box.id == id) {
            // Any nonzero value counts as set and becomes 0.
            Prefs.*box.flag = Prefs.*box.flag == 0 ? 1 : 0;
            if (box.resorts)
                Resort();
            return;
        }
    for (const RadioGroup& group : kRadioGroups)
        if (id >= group.first && id <= group.last) {
            // Button 1041 stores 1041 - 1040 = 1 in RateMode. The old value is not compared, so
            // clicking the chosen sort button again also rescans.
            Prefs.*group.mode = id - group.first;
            if (group.resorts)
                Resort();
            return;
        }
}

// The pause a scroll request asks for; thumb is the dragged thumb's position.
std::int32_t PauseFor(int request, int thumb) {
    // Arrows move by one and stop at 0 and 60, and a page request jumps to that end. Other
    // requests, such as SB_ENDSCROLL, keep the value.
    const std::int32_t pause = Prefs.PauseLength;
    switch (request) {
    case SB_LINELEFT:
        return pause > 0 ? pause - 1 : pause;
    case SB_LINERIGHT:
        return pause < kLongestPause ? pause + 1 : pause;
    case SB_PAGELEFT:
        return 0;
    case SB_PAGERIGHT:
        return kLongestPause;
    case SB_THUMBTRACK:
        return thumb;
    default:
        return pause;
    }
}

void Scroll(HWND dialog, WPARAM wParam) {
    Prefs.PauseLength = PauseFor(LOWORD(wParam), HIWORD(wParam));
    // A scroll bar does not move its own thumb, so without this it would spring back after a drag.
    SetScrollPos(GetDlgItem(dialog, IdPauseBar), SB_CTL, Prefs.PauseLength, TRUE);
    SetDlgItemInt(dialog, IdPauseText, static_cast<UINT>(Prefs.PauseLength), FALSE);
}

INT_PTR CALLBACK PreferencesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        InitDialog(dialog);
        return TRUE;
    case WM_COMMAND:
        // Notifications from the edit field carry other codes and are dropped. Escape arrives as
        // IDCANCEL and passes this test, but matches nothing in Click, so the box stays open.
        if (HIWORD(wParam) == BN_CLICKED)
            Click(dialog, LOWORD(wParam));
        return TRUE;
    case WM_HSCROLL:
        Scroll(dialog, wParam);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

// The dialog's result is not needed, since the settings have already changed when this returns.
void ShowPreferencesDialog() {
    DialogBoxParamA(Shell.Instance, MAKEINTRESOURCEA(kPreferencesDialog), Shell.MainWindow,
                    PreferencesDialogProc, 0);
}
