// Shared by the dialog tests: a registered dialog run modally over the recording window, a
// test step run inside its loop, and the messages its procedure got.
#pragma once

#include "platform/dialog_resource.h"
#include "tests/platform/controls/control_test_support.h"

#include <algorithm>
#include <functional>

namespace controltest {

// Every message the dialog procedure got, and the action a test gives it for one.
inline std::vector<testdrv::Record>& ProcRecords() {
    static std::vector<testdrv::Record> records;
    return records;
}

inline std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)>& ProcAction() {
    static std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)> action;
    return action;
}

inline INT_PTR TestDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ProcRecords().push_back({hwnd, message, wParam, lParam});
    return ProcAction() ? ProcAction()(hwnd, message, wParam, lParam) : FALSE;
}

// The identifiers of the commands the procedure got, in order.
inline std::vector<int> CommandsGot() {
    std::vector<int> out;
    for (const testdrv::Record& r : ProcRecords())
        if (r.message == WM_COMMAND)
            out.push_back(LOWORD(r.wParam));
    return out;
}

class DialogTest : public ControlTest {
  protected:
    void SetUp() override {
        ControlTest::SetUp();
        ProcRecords().clear();
    }
    void TearDown() override {
        ProcAction() = nullptr;
        ControlTest::TearDown();
    }

    // Runs dialog id over top_; step(dialog) runs inside its loop once it is shown, from a
    // posted WM_USER, and may post WM_USER to run again. OK ends the dialog with 77.
    INT_PTR Run(int id, std::function<void(HWND)> step, LPARAM param = 0) {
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
        return DialogBoxParamA(nullptr, MAKEINTRESOURCEA(id), top_, TestDialogProc, param);
    }
};

} // namespace controltest
