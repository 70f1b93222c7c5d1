/*
 * Feeds test steps into whatever message loop the program is running. Start arms a timer, Proc
 * passes its message to the script held in running, and RunNext carries out one step and arms the
 * timer for the next. As running is a single pointer, one script can exist at a time.
 */
#include "tests/shell/modal_script.h"

#include "state/shell_state.h"

#include <gtest/gtest.h>

namespace shelltest {
namespace {

constexpr UINT_PTR kStepTimer = 1;
ModalScript* running = nullptr;

} // namespace

ModalScript::ModalScript(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "ModalScript";
    RegisterClassA(&wc);
    runner_ = CreateWindowExA(0, "ModalScript", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                              nullptr);
    running = this;
}

ModalScript::~ModalScript() {
    DestroyWindow(runner_);
    running = nullptr;
    EXPECT_EQ(done_, steps_.size()) << "steps left undone";
}

void ModalScript::Start() {
    SetTimer(runner_, kStepTimer, 1, nullptr);
}

void ModalScript::RunNext() {
    // Timers repeat, so this one is stopped before the step. A step that runs a loop of its own
    // would otherwise let the next step begin inside it.
    KillTimer(runner_, kStepTimer);
    if (done_ >= steps_.size())
        return;
    steps_[done_++]();
    if (done_ < steps_.size())
        Start();
}

LRESULT CALLBACK ModalScript::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && running && running->runner_ == hwnd) {
        running->RunNext();
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND FocusedDialog() {
    HWND focus = GetFocus();
    HWND parent = focus ? GetParent(focus) : nullptr;
    // An OK button is what marks the parent as a dialog.
    return parent && GetDlgItem(parent, IDOK) ? parent : nullptr;
}

void RunDialogCommand(int command, const std::vector<std::function<void(HWND)>>& steps) {
    HWND dialog = nullptr;
    std::vector<std::function<void()>> script;
    for (const auto& step : steps)
        script.push_back([&dialog, step] {
            // Looked up afresh for each step. A failed ASSERT leaves just this lambda, and later
            // steps still run.
            dialog = FocusedDialog();
            ASSERT_NE(dialog, nullptr) << "no dialog has the focus";
            step(dialog);
        });
    ModalScript run(std::move(script));
    // Armed before the command is sent, because SendMessageA does not return until the dialog
    // ends.
    run.Start();
    SendMessageA(Shell.MainWindow, WM_COMMAND, static_cast<WPARAM>(command), 0);
    EXPECT_FALSE(IsWindow(dialog)) << "the dialog is still open";
}

} // namespace shelltest
