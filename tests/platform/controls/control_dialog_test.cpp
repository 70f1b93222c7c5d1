// Dialogs from templates: the controls they build, the modal run with the owner shut out but
// painting, and the commands Enter, Escape and closing give the procedure.
#include "platform/dialog_resource.h"
#include "tests/platform/controls/control_test_support.h"

#include <functional>

using namespace controltest;
using testdrv::Pump;

namespace {

constexpr int kDialog = 110;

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

// Every message the dialog procedure got, and the action a test gives it for one.
std::vector<testdrv::Record>& ProcRecords() {
    static std::vector<testdrv::Record> records;
    return records;
}

std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)>& ProcAction() {
    static std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)> action;
    return action;
}

INT_PTR TestDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ProcRecords().push_back({hwnd, message, wParam, lParam});
    return ProcAction() ? ProcAction()(hwnd, message, wParam, lParam) : FALSE;
}

std::vector<int> CommandsGot() {
    std::vector<int> out;
    for (const testdrv::Record& r : ProcRecords())
        if (r.message == WM_COMMAND)
            out.push_back(LOWORD(r.wParam));
    return out;
}

class ControlDialog : public ControlTest {
  protected:
    void SetUp() override {
        ControlTest::SetUp();
        RegisterTestDialog();
        ProcRecords().clear();
    }
    void TearDown() override {
        ProcAction() = nullptr;
        ControlTest::TearDown();
    }

    // Runs the dialog; step(dialog) runs inside its loop once it is shown, from a posted
    // message, and may post itself again.
    INT_PTR Run(std::function<void(HWND)> step) {
        ProcAction() = [step](HWND dialog, UINT m, WPARAM wParam, LPARAM) -> INT_PTR {
            if (m == WM_INITDIALOG) {
                PostMessageA(dialog, WM_USER, 0, 0);
                return TRUE;
            }
            if (m == WM_USER) {
                step(dialog);
                return TRUE;
            }
            if (m == WM_COMMAND && LOWORD(wParam) == IDOK)
                EndDialog(dialog, 77);
            return FALSE;
        };
        return DialogBoxParamA(nullptr, MAKEINTRESOURCEA(kDialog), top_, TestDialogProc, 5);
    }
};

TEST_F(ControlDialog, BuildsTheTemplateAndEndsWithTheResult) {
    HWND dialog = nullptr;
    RECT check{};
    RECT radio{};
    RECT client{};
    HWND focus = nullptr;
    HWND first = nullptr;
    INT_PTR result = Run([&](HWND d) {
        dialog = d;
        first = GetDlgItem(d, 1010);
        GetWindowRect(GetDlgItem(d, 1010), &check);
        GetWindowRect(GetDlgItem(d, 1030), &radio);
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

    // Template units scale with the font: twice the units, twice the pixels.
    EXPECT_GT(check.right - check.left, 0);
    EXPECT_NEAR(radio.right - radio.left, check.right - check.left, 1) << "same width in units";
    EXPECT_NEAR(client.right, 20 * (check.right - check.left) / 6, 4) << "200 units against 60";
    EXPECT_NEAR(client.bottom, 10 * (check.bottom - check.top), 2) << "100 units against 10";
}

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
    Pump();
    EXPECT_TRUE(Notices(top_).empty()) << "the owner's button took no click";
    EXPECT_EQ(GetFocus(), top_) << "the focus is back where it was";
}

TEST_F(ControlDialog, EscapeAndClosingAskToCancelEnterPressesTheDefaultButton) {
    int steps = 0;
    INT_PTR result = Run([&](HWND d) {
        switch (steps++) {
        case 0:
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
        char text[8];
        GetWindowTextA(GetDlgItem(d, 1070), text, sizeof text);
        EXPECT_STREQ(text, "5");
        SetScrollRange(GetDlgItem(d, 1060), SB_CTL, 0, 60, FALSE);
        SetScrollPos(GetDlgItem(d, 1060), SB_CTL, 45, TRUE);
        EXPECT_EQ(GetScrollPos(GetDlgItem(d, 1060), SB_CTL), 45);
        CheckDlgButton(d, 1010, BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(d, 1010), static_cast<UINT>(BST_CHECKED));
        EXPECT_FALSE(SetDlgItemInt(d, 4242, 1, FALSE));
        EndDialog(d, 3);
    });
    EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(111), top_, TestDialogProc, 0), -1)
        << "no such template";
    EXPECT_FALSE(EndDialog(top_, 1)) << "not a dialog";
}

TEST_F(ControlDialog, ProcedureDestroyingItsDialogEndsTheRun) {
    EXPECT_EQ(Run([](HWND d) { DestroyWindow(d); }), 0);
}

} // namespace
