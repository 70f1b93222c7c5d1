/*
 * Puts the test in the place of the user: while a script object lives, the platform's message
 * boxes go to Next, which records them and returns an answer at once.
 */
#include "tests/driver/message_box_hook.h"

#include "platform/message_box_hook.h"

#include <gtest/gtest.h>

namespace testdrv {

MessageBoxScript::MessageBoxScript() {
    // The hook keeps this object's address, so the destructor must remove it.
    platform::SetMessageBoxHook([this](const std::string& text, const std::string& caption,
                                       UINT type) { return Next(text, caption, type); });
}

MessageBoxScript::~MessageBoxScript() {
    platform::SetMessageBoxHook({});
}

int MessageBoxScript::Next(const std::string& text, const std::string& caption, UINT type) {
    shown_.push_back({text, caption, type});
    if (!answers_.empty()) {
        int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    // The mask drops icon and default-button flags, leaving the set of buttons.
    switch (type & MB_TYPEMASK) {
    case MB_OK:
        return IDOK;
    case MB_YESNO:
        ADD_FAILURE() << "no scripted answer for the box \"" << text << "\"";
        return IDNO;
    default:
        ADD_FAILURE() << "no scripted answer for the box \"" << text << "\"";
        return IDCANCEL;
    }
}

} // namespace testdrv
