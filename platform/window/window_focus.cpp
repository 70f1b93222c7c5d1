// SetFocus and GetFocus.
#include "platform/window/window_focus.h"

#include "platform/messages/message_loop_internal.h"
#include "platform/messages/ui_thread_internal.h"
#include "platform/messages/window_object.h"
#include "platform/window_backend.h"

#include <atomic>

namespace platform {
namespace {

// One atomic handle records which window has the keyboard focus, and MoveFocus is where a change
// is turned into messages. Program calls enter through SetFocus, which moves the Qt focus first
// and then sends the messages; changes that start in Qt enter through NoteFocusFromQt and are
// posted.
std::atomic<HWND> focus{nullptr};
bool settingFocus = false; // SetFocus is moving the Qt focus

class SettingFocusScope {
  public:
    SettingFocusScope() { settingFocus = true; }
    ~SettingFocusScope() { settingFocus = false; }
    SettingFocusScope(const SettingFocusScope&) = delete;
    SettingFocusScope& operator=(const SettingFocusScope&) = delete;
};

} // namespace

HWND MoveFocus(HWND hwnd, FocusReport report) {
    HWND old = focus.exchange(hwnd);
    // Setting the same focus again produces no messages.
    if (old == hwnd)
        return old;
    WPARAM oldArg = reinterpret_cast<WPARAM>(old);
    WPARAM newArg = reinterpret_cast<WPARAM>(hwnd);
    if (report == FocusReport::Post) {
        if (old && LookupWindow(old))
            PostFromQt(old, WM_KILLFOCUS, newArg, 0);
        if (hwnd)
            PostFromQt(hwnd, WM_SETFOCUS, oldArg, 0);
        return old;
    }
    CallProcedure(old, WM_KILLFOCUS, newArg, 0);
    // The WM_KILLFOCUS handler may itself move the focus; the window is told it gained the focus
    // only if it still has it.
    if (hwnd && focus.load() == hwnd)
        CallProcedure(hwnd, WM_SETFOCUS, oldArg, 0);
    return old;
}

HWND FocusWindow() {
    HWND f = focus.load();
    return LookupWindow(f) ? f : nullptr;
}

void NoteFocusFromQt(HWND hwnd) {
    if (!settingFocus && LookupWindow(hwnd))
        MoveFocus(hwnd, FocusReport::Post);
}

void FocusLeaving(HWND hwnd) {
    HWND f = focus.load();
    if (!f || !IsWithin(f, hwnd))
        return;
    auto w = LookupWindow(hwnd);
    // A leaving child hands the focus to its top-level window with the usual messages. When a
    // top-level window leaves there is no heir, and the focus is cleared silently.
    HWND heir = w && w->IsChild() ? TopLevelOf(hwnd) : nullptr;
    if (heir)
        SetFocus(heir);
    else
        focus.store(nullptr);
}

} // namespace platform

using namespace platform;

HWND SetFocus(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    if (hwnd && !w)
        return nullptr;
    return OnInterface([&] {
        if (w) {
            // The scope covers just the Qt call, so the echo of that change is ignored and not
            // posted a second time.
            SettingFocusScope scope;
            backend::Focus(*w);
        }
        return MoveFocus(hwnd, FocusReport::Send);
    });
}

HWND GetFocus() {
    return FocusWindow();
}
