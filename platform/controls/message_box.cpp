// MessageBoxA: handed to the interface thread, answered by the test hook or by the user.
#include "platform/message_box_backend.h"
#include "platform/message_box_hook.h"
#include "platform/messages/ui_thread.h"
#include "platform/win_controls.h"

#include <mutex>

namespace platform {
namespace {

struct Hook {
    std::mutex lock;
    MessageBoxHook hook;
};

Hook& TheHook() {
    static Hook h;
    return h;
}

// Returns a copy so that the hook runs with the lock released; a hook may then replace itself
// without deadlocking.
MessageBoxHook CurrentHook() {
    Hook& h = TheHook();
    std::lock_guard<std::mutex> g(h.lock);
    return h.hook;
}

// An installed hook answers in place of the box, and its return value becomes MessageBoxA's.
int Ask(HWND owner, const std::string& text, const std::string& caption, UINT type) {
    if (MessageBoxHook hook = CurrentHook())
        return hook(text, caption, type);
    return ShowMessageBox(owner, text, caption, type);
}

} // namespace

void SetMessageBoxHook(MessageBoxHook hook) {
    Hook& h = TheHook();
    std::lock_guard<std::mutex> g(h.lock);
    h.hook = std::move(hook);
}

} // namespace platform

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    // A null owner is allowed, but one that is no longer a window gives 0 without asking.
    if (owner && !IsWindow(owner))
        return 0;
    const std::string body = text ? text : "";
    const std::string title = caption ? caption : "Error"; // the platform's default caption
    int answer = 0;
    // The lambda refers to this function's locals, so the call has to finish it before returning.
    platform::RunOnInterfaceThread([&] { answer = platform::Ask(owner, body, title, type); });
    return answer;
}
