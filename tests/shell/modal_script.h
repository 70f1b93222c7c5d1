// Steps a test carries out inside a modal loop the program runs (a dialog, a message box):
// each step runs from a timer of a hidden window of the test, so the loop has dispatched
// everything the step before queued, paints included, when the next one starts.
#pragma once

#include "platform/win32.h"

#include <functional>
#include <vector>

namespace shelltest {

class ModalScript {
  public:
    explicit ModalScript(std::vector<std::function<void()>> steps);
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // Arms the first step: it runs in the next loop that dispatches timers.
    void Start();
    // How many steps have run.
    std::size_t Done() const { return done_; }

  private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void RunNext();
    std::vector<std::function<void()>> steps_;
    std::size_t done_ = 0;
    HWND runner_ = nullptr;
};

// The dialog that has the keyboard focus on one of its controls, or null.
HWND FocusedDialog();

// Sends the main window the menu command that opens a dialog, and runs steps inside it,
// each given the dialog; the last step should end it. Fails the test when the dialog is
// still open once the command has returned.
void RunDialogCommand(int command, const std::vector<std::function<void(HWND)>>& steps);

} // namespace shelltest
