// Dialogs from templates: the controls they build, the modal run with the owner shut out but
// painting, and the commands Enter, Escape and closing give the procedure.
#include "platform/qt/qt_window.h"
#include "tests/platform/controls/dialog_test_support.h"

#include <QFont>
#include <QFontMetrics>

using namespace controltest;
using testdrv::Pump;

namespace {

// Pixels per 4 horizontal and per 8 vertical dialog units for 10-point (13-pixel) "Times New
// Roman", which fontconfig gives as Liberation Serif: the letters' average width, rounded,
// and the line height.
QSize BaseUnits() {
    QFont font("Liberation Serif");
    font.setPixelSize(13);
    font.setHintingPreference(QFont::PreferFullHinting);
    const QFontMetrics metrics(font);
    // The string has 52 letters, so dividing by 26 gives twice the average width, and adding 1
    // before halving rounds it. A total of 338 pixels gives 13, then 14 / 2 = 7 for an average of
    // 6.5.
    const int letters =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {(letters / 26 + 1) / 2, metrics.height()};
}

// Dialog units to pixels, rounded to the nearest.
int Across(int units) {
    // Adding 2, half the divisor, rounds to the nearest for units that are not negative: at a base
    // width of 6, 15 units are 92 / 4 = 23 pixels for an exact 22.5.
    return (units * BaseUnits().width() + 2) / 4;
}
// The same with half of 8: at a base height of 15, 10 units are 154 / 8 = 19 pixels for an exact
// 18.75.
int Down(int units) {
    return (units * BaseUnits().height() + 4) / 8;
}

// A control's rectangle in its dialog's client coordinates.
RECT PlaceInDialog(HWND dialog, HWND control) {
    // GetWindowRect answers in screen coordinates. Subtracting the screen position of the client
    // area's corner removes both the dialog's place on the screen and its caption and frame.
    RECT r{};
    GetWindowRect(control, &r);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    return {r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
}

constexpr int kDialog = 110;

// Places and sizes are in dialog units, and the tests rely on several details: 1010 is the first
// control with WS_TABSTOP, OK is the default button, and the style has no WS_SYSMENU. Controls are
// created in the order listed, so the group box comes after the radio button it frames.
void RegisterTestDialog() {
    platform::RegisterDialogResource(
        kDialog,
        {"Preferences",
         WS_CAPTION | DS_CENTER,
         0,
         0,
         200,
         100,
         "Times New Roman",
         10,
         {
             {"BUTTON", "Confirm delete", 1010, BS_AUTOCHECKBOX | WS_TABSTOP, 10, 15, 60, 10},
             {"BUTTON", "Floyd", 1030, BS_AUTORADIOBUTTON | WS_GROUP, 20, 30, 60, 10},
             {"SCROLLBAR", "", 1060, SBS_HORZ, 20, 60, 80, 11},
             {"EDIT", "", 1070, ES_READONLY | ES_AUTOHSCROLL, 110, 60, 25, 12},
             {"BUTTON", "Dither", -1, BS_GROUPBOX, 10, 25, 120, 25},
             {"BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 140, 80, 50, 14},
         }});
}

// Registers the template anew before each test, because one test puts another template under the
// same identifier.
class ControlDialog : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        RegisterTestDialog();
    }
    // Runs the test dialog modally, calling step with its handle, and returns the dialog's result.
    // The 5 is the caller's parameter, which WM_INITDIALOG delivers as lParam.
    INT_PTR Run(std::function<void(HWND)> step) { return DialogTest::Run(kDialog, step, 5); }
};

TEST_F(ControlDialog, BuildsTheTemplateAndEndsWithTheResult) {
    HWND dialog = nullptr;
    RECT check{};
    RECT client{};
    HWND focus = nullptr;
    HWND first = nullptr;
    // Everything about the live dialog is gathered inside the step, before the click on OK ends
    // it; once Run returns, the window no longer exists and only the copies can be checked.
    INT_PTR result = Run([&](HWND d) {
        dialog = d;
        first = GetDlgItem(d, 1010);
        check = PlaceInDialog(d, GetDlgItem(d, 1010));
        GetClientRect(d, &client);
        focus = GetFocus();
        testdrv::Click(GetDlgItem(d, IDOK), 5, 5);
    });
    EXPECT_EQ(result, 77);
    EXPECT_FALSE(IsWindow(dialog)) << "the dialog is gone once it ended";
    ASSERT_FALSE(ProcRecords().empty());
    auto init = std::find_if(ProcRecords().begin(), ProcRecords().end(),
                             [](const testdrv::Record& r) { return r.message == WM_INITDIALOG; });
    ASSERT_NE(init, ProcRecords().end());
    EXPECT_EQ(init->lParam, 5) << "the caller's parameter";
    EXPECT_EQ(focus, first) << "the first WS_TABSTOP control";

    // The check box lies at 10, 15 and measures 60 x 10 units, the dialog 200 x 100.
    EXPECT_EQ(check.left, Across(10));
    EXPECT_EQ(check.top, Down(15));
    EXPECT_EQ(check.right - check.left, Across(60));
    EXPECT_EQ(check.bottom - check.top, Down(10));
    // The template's size is that of the client area alone, and a client rectangle starts at 0, 0,
    // so right and bottom are its width and height.
    EXPECT_EQ(client.right, Across(200));
    EXPECT_EQ(client.bottom, Down(100));
}

TEST_F(ControlDialog, HasACloseButtonOnlyWithASystemMenu) {
    Qt::WindowFlags without;
    Run([&](HWND d) {
        without = platform::qt::FrameOf(d)->windowFlags();
        EndDialog(d, 1);
    });
    EXPECT_FALSE(without & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(without & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(without & Qt::WindowTitleHint);

    // Takes the place of the fixture's template under the same identifier, now with WS_SYSMENU. It
    // has no controls, so this run too ends through EndDialog.
    platform::RegisterDialogResource(
        kDialog, {"Closable", WS_CAPTION | WS_SYSMENU, 0, 0, 100, 50, "Times New Roman", 10, {}});
    Qt::WindowFlags with;
    Run([&](HWND d) {
        with = platform::qt::FrameOf(d)->windowFlags();
        EndDialog(d, 1);
    });
    EXPECT_TRUE(with & Qt::WindowCloseButtonHint);
}

// Takes two steps. The first clicks the owner's button and invalidates the owner; its WM_PAINT,
// arriving while the dialog runs, posts the WM_USER that brings the second step, which presses OK.
// The run therefore reaches OK only if the owner was painted.
TEST_F(ControlDialog, OwnerIsShutOutButKeepsPainting) {
    HWND button = NewControl(top_, "BUTTON", "Slideshow", BS_PUSHBUTTON, {0, 0, 60, 18}, 9);
    testdrv::ClearRecords();
    int steps = 0;
    INT_PTR result = Run([&](HWND d) {
        if (steps++ > 0) {
            testdrv::Click(GetDlgItem(d, IDOK), 5, 5);
            return;
        }
        testdrv::Click(button, 10, 9);
        // The owner's paint, once dispatched behind the dialog, lets the test go on.
        testdrv::SetHandler([d](HWND hwnd, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m != WM_PAINT)
                return std::nullopt;
            // BeginPaint validates the window. Without it WM_PAINT would keep coming, each time
            // posting another WM_USER.
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            PostMessageA(d, WM_USER, 0, 0);
            return 0;
        });
        InvalidateRect(top_, nullptr, FALSE);
    });
    EXPECT_EQ(result, 77);
    EXPECT_EQ(steps, 2) << "the owner repainted behind the dialog";
    // Lets anything still queued for the owner arrive before its notices are found empty.
    Pump();
    EXPECT_TRUE(Notices(top_).empty()) << "the owner's button took no click";
    EXPECT_EQ(GetFocus(), top_) << "the focus is back where it was";
}

// One way of leaving per step: Escape, closing by the user, then Enter. Both cancels leave the
// dialog open, so each posts WM_USER to get the next step; Enter ends the dialog and returns
// without posting.
TEST_F(ControlDialog, EscapeAndClosingAskToCancelEnterPressesTheDefaultButton) {
    int steps = 0;
    INT_PTR result = Run([&](HWND d) {
        switch (steps++) {
        case 0:
            // With the focus on the check box, a later Enter has to find the default button
            // instead of pressing the focused control.
            SetFocus(GetDlgItem(d, 1010));
            testdrv::Key(d, VK_ESCAPE);
            break;
        case 1:
            testdrv::CloseByUser(d);
            break;
        default:
            testdrv::Key(d, VK_RETURN);
            return;
        }
        PostMessageA(d, WM_USER, 0, 0);
    });
    EXPECT_EQ(result, 77);
    EXPECT_EQ(CommandsGot(), (std::vector<int>{IDCANCEL, IDCANCEL, IDOK}))
        << "IDCANCEL is the procedure's to ignore; the dialog stayed open for it";
}

TEST_F(ControlDialog, ItemsAreReachedByIdentifier) {
    Run([&](HWND d) {
        EXPECT_TRUE(SetDlgItemInt(d, 1070, 5, FALSE));
        // Just large enough for the longest text read here, the seven letters of "Confirm" and
        // their null.
        char text[8];
        GetWindowTextA(GetDlgItem(d, 1070), text, sizeof text);
        EXPECT_STREQ(text, "5");
        SetScrollRange(GetDlgItem(d, 1060), SB_CTL, 0, 60, FALSE);
        SetScrollPos(GetDlgItem(d, 1060), SB_CTL, 45, TRUE);
        EXPECT_EQ(GetScrollPos(GetDlgItem(d, 1060), SB_CTL), 45);
        CheckDlgButton(d, 1010, BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(d, 1010), static_cast<UINT>(BST_CHECKED));
        // No item has the identifier 4242, here and for the text below, so both calls report
        // failure.
        EXPECT_FALSE(SetDlgItemInt(d, 4242, 1, FALSE));
        EXPECT_TRUE(SetDlgItemTextA(d, 1010, "Confirm"));
        GetWindowTextA(GetDlgItem(d, 1010), text, sizeof text);
        EXPECT_STREQ(text, "Confirm");
        EXPECT_FALSE(SetDlgItemTextA(d, 4242, "none"));
        EndDialog(d, 3);
    });
    EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(111), top_, TestDialogProc, 0), -1)
        << "no such template";
    EXPECT_FALSE(EndDialog(top_, 1)) << "not a dialog";
}

// The procedure never calls EndDialog here; the modal loop has to notice that its window is gone,
// and then gives 0.
TEST_F(ControlDialog, ProcedureDestroyingItsDialogEndsTheRun) {
    EXPECT_EQ(Run([](HWND d) { DestroyWindow(d); }), 0);
}

} // namespace
