// The keys of dialog navigation: Tab and Shift+Tab from tab stop to tab stop, entering a
// group of radio buttons at its checked one; the arrow keys within a WS_GROUP group,
// passing over group boxes and clicking the radio buttons they reach.
#include "tests/platform/controls/dialog_test_support.h"

using namespace controltest;

namespace {

// Sends navigation keys to a modal dialog and compares where the focus lands and which commands
// arrive. SetUp registers one template for all the tests; Run then opens it and calls the test's
// step from inside the dialog's loop. The step sets the starting focus, presses keys, notes the
// results and must call EndDialog, since otherwise only an OK command would end the loop. What the
// step gathered is compared after Run has returned.
constexpr int kDialog = 120;

// The order of the entries sets both the tab order and the groups, as a group runs from one
// WS_GROUP to the next. So 1000 and 1001 form a group, 1011 stands alone, and 1030 to 1032 share
// theirs with the group box.
void RegisterNavigationDialog() {
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
    const DWORD radio = BS_AUTORADIOBUTTON;
    platform::RegisterDialogResource(
        kDialog,
        {"Navigation",
         WS_CAPTION | DS_CENTER,
         0,
         0,
         200,
         120,
         "Times New Roman",
         10,
         {
             {"BUTTON", "Two pass", 1000, check, 10, 5, 80, 10},
             {"BUTTON", "Slow DCT", 1001, check, 10, 17, 80, 10},
             {"BUTTON", "Identify", 1011, check | WS_GROUP, 10, 29, 80, 10},
             {"BUTTON", "Floyd", 1030, radio | WS_GROUP | WS_TABSTOP, 10, 41, 80, 10},
             {"BUTTON", "Ordered", 1031, radio, 10, 53, 80, 10},
             {"BUTTON", "None", 1032, radio, 10, 65, 80, 10},
             {"BUTTON", "Dither", -1, BS_GROUPBOX, 5, 36, 100, 42},
             {"SCROLLBAR", "", 1060, SBS_HORZ | WS_GROUP | WS_TABSTOP, 110, 5, 80, 11},
             {"BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 140, 95, 50, 14},
             {"STATIC", "Pause", -1, SS_LEFT | WS_GROUP, 110, 20, 50, 8},
         }});
}

class DialogNavigation : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        RegisterNavigationDialog();
    }

    // The identifier of the focused control after each key, pressed one after the other
    // from the focus on start; checked is the radio button checked beforehand (0: none).
    std::vector<int> FocusAfter(int start, int checked,
                                const std::vector<std::pair<int, bool>>& keys) {
        std::vector<int> got;
        Run(kDialog, [&](HWND d) {
            if (checked)
                CheckRadioButton(d, 1030, 1032, checked);
            // The procedure answers WM_INITDIALOG with TRUE, which leaves the first focus to the
            // dialog, so the starting point is set here.
            SetFocus(GetDlgItem(d, start));
            for (auto [key, shift] : keys) {
                testdrv::Key(d, key, shift);
                // Pumped before the focus is read, so that a move made through queued messages
                // counts for this key and not for the next.
                testdrv::Pump();
                got.push_back(GetDlgCtrlID(GetFocus()));
            }
            EndDialog(d, 1);
        });
        return got;
    }

    // The radio buttons of the group that are checked.
    static std::vector<int> CheckedRadios(HWND d) {
        // Two entries here would mean that checking one button failed to clear another.
        std::vector<int> out;
        for (int id : {1030, 1031, 1032})
            if (IsDlgButtonChecked(d, id) == BST_CHECKED)
                out.push_back(id);
        return out;
    }
};

TEST_F(DialogNavigation, TabVisitsTheTabStopsInTemplateOrderAndEntersRadioGroupsAtTheChecked) {
    const std::pair<int, bool> tab{VK_TAB, false};
    // 1031 has no WS_TABSTOP, yet Tab reaches it in place of 1030 because it is the checked one.
    EXPECT_EQ(FocusAfter(1000, 1031, {tab, tab, tab, tab, tab, tab}),
              (std::vector<int>{1001, 1011, 1031, 1060, IDOK, 1000}))
        << "the static text and the group box take no focus; the cycle wraps";
    EXPECT_EQ(FocusAfter(1011, 0, {tab}), (std::vector<int>{1030}))
        << "a group with no button checked is entered at its tab stop";
}

TEST_F(DialogNavigation, ShiftTabGoesBackwards) {
    const std::pair<int, bool> back{VK_TAB, true};
    // The second step wraps from the first control to OK. The group is entered at the checked 1032
    // in this direction too.
    EXPECT_EQ(FocusAfter(1001, 1032, {back, back, back, back}),
              (std::vector<int>{1000, IDOK, 1060, 1032}));
}

TEST_F(DialogNavigation, ArrowsMoveWithinTheGroupAndClickTheRadioButtonsTheyReach) {
    std::vector<int> focus;
    std::vector<std::vector<int>> checked;
    Run(kDialog, [&](HWND d) {
        CheckRadioButton(d, 1030, 1032, 1031);
        SetFocus(GetDlgItem(d, 1031));
        // Drops what opening the dialog and setting the focus recorded, so CommandsGot holds the
        // effects of the arrow keys alone.
        ProcRecords().clear();
        // Down goes from 1031 to 1032, Right wraps past the group box to 1030, and Up wraps back
        // to 1032.
        for (int key : {VK_DOWN, VK_RIGHT, VK_UP}) {
            testdrv::Key(d, key);
            testdrv::Pump();
            focus.push_back(GetDlgCtrlID(GetFocus()));
            checked.push_back(CheckedRadios(d));
        }
        EndDialog(d, 1);
    });
    EXPECT_EQ(focus, (std::vector<int>{1032, 1030, 1032})) << "past the group box, in a cycle";
    EXPECT_EQ(checked, (std::vector<std::vector<int>>{{1032}, {1030}, {1032}}));
    EXPECT_EQ(CommandsGot(), (std::vector<int>{1032, 1030, 1032})) << "each one clicked";
}

TEST_F(DialogNavigation, ArrowsOnCheckBoxesMoveTheFocusWithoutChecking) {
    const std::pair<int, bool> down{VK_DOWN, false};
    // The WS_GROUP on 1011 ends the group of 1000 and 1001, so the second Down returns to 1000.
    EXPECT_EQ(FocusAfter(1000, 0, {down, down}), (std::vector<int>{1001, 1000}));
    EXPECT_TRUE(CommandsGot().empty()) << "no box clicked";
    EXPECT_EQ(FocusAfter(1011, 0, {{VK_RIGHT, false}}), (std::vector<int>{1011}))
        << "alone in its group";
}

} // namespace
