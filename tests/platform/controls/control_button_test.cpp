// "BUTTON" controls: clicks, check boxes, automatic radio groups, group boxes, text and font.
#include "platform/gdi/gdi_bridge.h"
#include "tests/platform/controls/control_test_support.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QImage>

using namespace controltest;
using testdrv::Click;
using testdrv::Pump;

namespace {

using ControlButton = ControlTest;

// A notice holds the control's identifier, the code and the control's handle. The click point
// counts from the button's own corner: 10, 9 is the middle of its 20 x 18 pixels.
TEST_F(ControlButton, ClickReportsToParent) {
    HWND button = NewControl(top_, "BUTTON", "c:", BS_PUSHBUTTON, {20, 1, 40, 19}, 7);
    Click(button, 10, 9);
    Pump();
    EXPECT_EQ(Notices(top_), (std::vector<Notice>{{7, BN_CLICKED, button}}));
}

// The focus moves here through Qt alone, without SetFocus, and has to arrive in GetFocus and in
// the messages all the same. The records are cleared after top_ has taken the focus, so the one
// WM_KILLFOCUS counted is its loss to the button.
TEST_F(ControlButton, FocusQtGivesBecomesOurs) {
    HWND button = NewControl(top_, "BUTTON", "c:", BS_PUSHBUTTON, {20, 1, 40, 19}, 7);
    SetFocus(top_);
    Pump();
    testdrv::ClearRecords();
    WidgetOf<QAbstractButton>(button)->setFocus(Qt::MouseFocusReason); // as a click gives it
    Pump();
    EXPECT_EQ(GetFocus(), button);
    EXPECT_EQ(testdrv::Records(top_, WM_KILLFOCUS).size(), 1u);
}

// Follows the state through both ways of asking for it, IsDlgButtonChecked on the parent and
// BM_GETCHECK on the box. Two clicks bring the box back to unchecked and give two notices, one per
// click.
TEST_F(ControlButton, AutoCheckBoxTogglesOnClickOnly) {
    HWND box = NewControl(top_, "BUTTON", "Confirm delete", BS_AUTOCHECKBOX, {5, 5, 150, 20}, 1010);
    EXPECT_EQ(IsDlgButtonChecked(top_, 1010), static_cast<UINT>(BST_UNCHECKED));
    Click(box, 5, 7);
    Pump();
    EXPECT_EQ(IsDlgButtonChecked(top_, 1010), static_cast<UINT>(BST_CHECKED));
    Click(box, 5, 7);
    Pump();
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(Notices(top_).size(), 2u);

    testdrv::ClearRecords();
    EXPECT_TRUE(CheckDlgButton(top_, 1010, BST_CHECKED));
    Pump();
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(Notices(top_).empty()) << "checking from the program is no click";
    // No control of top_ has this identifier, so the call reports failure.
    EXPECT_FALSE(CheckDlgButton(top_, 4242, BST_CHECKED));
}

// Two groups of automatic radio buttons, with a check box inside the first one.
class ControlRadioGroups : public ControlButton {
  protected:
    // WS_GROUP on the first and fourth button starts a group at each, which gives 1030 to 1032 and
    // 1040 to 1041. The records are cleared last so that tests see only what they cause
    // themselves.
    void SetUp() override {
        ControlButton::SetUp();
        const int ids[] = {1030, 1031, 1032, 1040, 1041};
        for (int i = 0; i < 5; ++i) {
            DWORD style = BS_AUTORADIOBUTTON | (i == 0 || i == 3 ? WS_GROUP : 0);
            radios_[i] =
                NewControl(top_, "BUTTON", "r", style, {10, 10 + 20 * i, 150, 25 + 20 * i}, ids[i]);
            // Created right after the second radio button, so it stands among the first group's
            // siblings, where a walk through the group has to pass over it.
            if (i == 1)
                NewControl(top_, "BUTTON", "x", BS_AUTOCHECKBOX, {200, 10, 300, 25}, 1099);
        }
        testdrv::ClearRecords();
    }

    // Identifiers of the checked radio buttons in creation order; the check box is not among them.
    std::vector<int> Checked() {
        std::vector<int> out;
        for (HWND r : radios_)
            if (SendMessageA(r, BM_GETCHECK, 0, 0) == BST_CHECKED)
                out.push_back(GetDlgCtrlID(r));
        return out;
    }

    HWND radios_[5]{};
};

TEST_F(ControlRadioGroups, ClickChecksOnlyWithinItsGroup) {
    // Gives the check box and both groups a checked button first, so that a click reaching too far
    // would clear something visible.
    CheckDlgButton(top_, 1099, BST_CHECKED);
    CheckRadioButton(top_, 1030, 1032, 1030);
    CheckRadioButton(top_, 1040, 1041, 1041);
    EXPECT_EQ(Checked(), (std::vector<int>{1030, 1041}));

    Click(radios_[2], 5, 7);
    Pump();
    EXPECT_EQ(Checked(), (std::vector<int>{1032, 1041}));
    EXPECT_EQ(IsDlgButtonChecked(top_, 1099), static_cast<UINT>(BST_CHECKED))
        << "a check box in the group is left alone";

    Click(radios_[2], 5, 7);
    Pump();
    EXPECT_EQ(Checked(), (std::vector<int>{1032, 1041})) << "a second click keeps it checked";
    // The second click changes no state but is reported like the first.
    EXPECT_EQ(Notices(top_), (std::vector<Notice>{{1032, BN_CLICKED, radios_[2]},
                                                  {1032, BN_CLICKED, radios_[2]}}));
}

TEST_F(ControlRadioGroups, CheckRadioButtonOutsideTheRangeUnchecksAll) {
    CheckRadioButton(top_, 1030, 1032, 1031);
    // 1035 lies outside 1030 to 1032, so no button takes the check, while 1031 inside the range
    // still loses it.
    CheckRadioButton(top_, 1030, 1032, 1035);
    EXPECT_TRUE(Checked().empty());
    // Counting through the identifiers one by one would take about four billion steps and overflow
    // an int after INT_MAX.
    EXPECT_TRUE(CheckRadioButton(top_, INT_MIN, INT_MAX, 1040)) << "a huge range ends";
    EXPECT_EQ(Checked(), (std::vector<int>{1040}));
    EXPECT_EQ(IsDlgButtonChecked(top_, 1099), static_cast<UINT>(BST_UNCHECKED));
}

TEST_F(ControlButton, GroupBoxesFrameWithoutCoveringOrCatchingClicks) {
    HWND inside = NewControl(top_, "BUTTON", "Slow", BS_AUTORADIOBUTTON, {30, 50, 120, 65}, 1042);
    NewControl(top_, "BUTTON", "Jpeg options", BS_GROUPBOX, {10, 10, 200, 100}, -1);
    NewControl(top_, "BUTTON", "Display rate", BS_GROUPBOX, {20, 30, 190, 90}, -1);
    // The point is 35, 57 in the parent, which lies within both group boxes.
    Click(inside, 5, 7);
    Pump();
    EXPECT_EQ(Notices(top_), (std::vector<Notice>{{1042, BN_CLICKED, inside}}))
        << "the boxes created later lie over the button yet let the click through";
    EXPECT_EQ(SendMessageA(inside, BM_GETCHECK, 0, 0), BST_CHECKED);

    // Grabs the parent's client widget together with its children, so the pixels show how the
    // controls lie over one another. Row 60 crosses the left edge of the inner box at x = 20 and
    // that of the outer one at x = 10, well below the captions on their top edges.
    QImage shown = platform::qt::ClientWidget(top_)->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(20, 60)), QColor(128, 128, 128))
        << "the inner box's frame shows above the outer box";
    EXPECT_EQ(QColor(shown.pixel(10, 60)), QColor(128, 128, 128)) << "and the outer one's";
}

// The text is set again after creation and read back from both sides: from the Qt widget, and
// through GetWindowTextA, whose result of 13 leaves out the terminating null.
TEST_F(ControlButton, TextAndFontReachTheButton) {
    HWND button = NewControl(top_, "BUTTON", "Thumbnails off", BS_PUSHBUTTON, {0, 1, 80, 19}, 0);
    SetWindowTextA(button, "Thumbnails on");
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 TRUE);
    auto* widget = WidgetOf<QAbstractButton>(button);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->text().toStdString(), "Thumbnails on");
    char text[32];
    EXPECT_EQ(GetWindowTextA(button, text, sizeof text), 13);
    EXPECT_STREQ(text, "Thumbnails on");
    platform::FontDescription gui;
    ASSERT_TRUE(platform::DescribeFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), &gui));
    // QFontInfo tells the size of the font Qt really found, where widget->font() would only repeat
    // what was asked for.
    EXPECT_EQ(QFontInfo(widget->font()).pixelSize(), gui.pixelHeight);
    EXPECT_EQ(widget->font().weight(), QFont::Normal);
}

} // namespace
