// Message boxes answered by the test: every box is recorded (text, caption, type) and gets
// the next scripted answer. A box with only OK needs no script; another box without one fails
// the test and gets the answer that changes nothing (No, Cancel).
#pragma once

#include "platform/win32.h"

#include <deque>
#include <string>
#include <vector>

namespace testdrv {

struct ShownBox {
    std::string text;
    std::string caption;
    UINT type;
};

class MessageBoxScript {
  public:
    MessageBoxScript();  // installs the layer's hook
    ~MessageBoxScript(); // removes it
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;

    // Queues the answer to the next box (IDOK, IDCANCEL, IDYES, IDNO).
    void Answer(int result) { answers_.push_back(result); }
    // The boxes shown so far, oldest first.
    const std::vector<ShownBox>& Shown() const { return shown_; }

  private:
    int Next(const std::string& text, const std::string& caption, UINT type);
    std::deque<int> answers_;
    std::vector<ShownBox> shown_;
};

} // namespace testdrv
