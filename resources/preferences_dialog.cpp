// Dialog 110, Preferences: every control with its text, place and size in dialog units.
#include "platform/dialog_resource.h"
#include "platform/win_controls.h"
#include "resources/dialog_ids.h"
#include "resources/resource_ids.h"

namespace {

// An automatic check box flips its own mark when clicked, so the dialog procedure only has to
// update the setting.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// Choosing an automatic radio button clears the others of its group. A group starts at a control
// with WS_GROUP, so the later buttons must not carry that style.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
// The first button of a group of radio buttons is the group's tab stop.
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
// For the group boxes and the label, which the dialog code never addresses by number.
constexpr int kNone = -1;

} // namespace

// The order of the list is the tab order, and the buttons of a radio group must follow one
// another, the one with WS_GROUP first. Their numbers must rise by one from the group's first
// identifier, because the dialog procedure stores the difference as the setting: 1053 - 1050 gives
// sort mode 3.
void RegisterPreferencesDialog() {
    // DS_CENTER centres the box, so the two zeros do not decide where it opens. The size has to
    // hold every control: the "Slide show" frame ends at 250 + 90 = 340 of 349 across, and "Jpeg
    // options" at 5 + 175 = 180 of 183 down. The pause field is read-only and shows the number
    // that the scroll bar sets.
    platform::RegisterDialogResource(
        kPreferencesDialog,
        {"Preferences",
         WS_CAPTION | DS_CENTER,
         0,
         0,
         349,
         183,
         "Times New Roman",
         10,
         {
             {"BUTTON", "Two pass quantize. (high quality, delay)", IdTwoPass, kCheck, 10, 15, 135,
              10},
             {"BUTTON", "Slow DCT. (high quality, but slower)", IdSlowDct, kCheck, 10, 30, 125, 10},
             {"BUTTON", "Fancy upsampling.  (high quality, but slower)", IdFancyUp, kCheck, 10, 45,
              150, 10},
             {"BUTTON", "Confirm delete", IdConfirm, kCheck, 175, 120, 60, 10},
             {"BUTTON", "Identify Files", IdIdentify, kCheck | WS_GROUP, 175, 135, 50, 10},
             {"BUTTON", "Sort descending", IdDescend, kCheck, 175, 150, 62, 10},
             {"BUTTON", "Random order", IdRandom, kCheck, 255, 15, 59, 10},
             {"BUTTON", "Marked only", IdMarked, kCheck, 255, 30, 55, 10},
             {"BUTTON", "Continuous loop", IdLoop, kCheck, 255, 45, 67, 10},
             {"BUTTON", "Floyd/Steinberg dither (best quality)", 1030, kFirstRadio, 20, 70, 125,
              10},
             {"BUTTON", "Ordered (medium quality)", 1031, kRadio, 20, 85, 115, 10},
             {"BUTTON", "None (lowest quality)", 1032, kRadio, 20, 100, 90, 10},
             {"BUTTON", "Instantaneous (delay beforehand)", 1040, kFirstRadio, 20, 130, 120, 10},
             {"BUTTON", "Fast (not as smooth)", 1041, kRadio, 20, 145, 75, 10},
             {"BUTTON", "Slow (very smooth)", 1042, kRadio, 20, 160, 75, 10},
             {"BUTTON", "Sort by Name", 1050, kFirstRadio, 175, 15, 60, 10},
             {"BUTTON", "Sort by Extension", 1051, kRadio, 175, 30, 65, 10},
             {"BUTTON", "Sort by Size", 1052, kRadio, 175, 45, 50, 10},
             {"BUTTON", "Sort by Date", 1053, kRadio, 175, 59, 50, 10},
             {"BUTTON", "Sort by File Type", 1054, kRadio, 175, 74, 65, 10},
             {"BUTTON", "No sort", 1055, kRadio, 175, 90, 39, 10},
             {"SCROLLBAR", "", IdPauseBar, SBS_HORZ | WS_TABSTOP, 255, 80, 80, 11},
             {"EDIT", "", IdPauseText, ES_READONLY | ES_AUTOHSCROLL, 310, 65, 25, 12},
             {"BUTTON", "Jpeg options", kNone, BS_GROUPBOX, 5, 5, 160, 175},
             {"BUTTON", "File Sort", kNone, BS_GROUPBOX, 170, 5, 75, 100},
             {"BUTTON", "Slide show", kNone, BS_GROUPBOX, 250, 5, 90, 90},
             {"BUTTON", "General", kNone, BS_GROUPBOX, 170, 110, 75, 70},
             {"BUTTON", "Dither", kNone, BS_GROUPBOX, 10, 60, 150, 55},
             {"BUTTON", "Display rate", kNone, BS_GROUPBOX, 10, 120, 150, 55},
             {"BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 270, 145, 50, 14},
             {"STATIC", "Pause in seconds", kNone, SS_LEFT | WS_GROUP, 255, 65, 55, 8},
         }});
}
