// DestroyWindow: WM_DESTROY to the window, then its children (each with its own subtree),
// then WM_NCDESTROY; the handle stops working after that. Owned windows go first.
#include "platform/messages/message_loop_internal.h"
#include "platform/messages/ui_thread_internal.h"
#include "platform/window/window_focus.h"
#include "platform/window/window_paint.h"
#include "platform/window_backend.h"

#include <algorithm>

namespace platform {
namespace {

void DestroyTree(const std::shared_ptr<Window>& w);

void DestroyOwnedWindows(HWND owner) {
    for (const auto& [h, other] : Windows().All())
        if (other->owner == owner)
            DestroyTree(other);
}

void Unlink(const Window& w) {
    if (auto parent = LookupWindow(w.parent))
        std::erase(parent->children, w.self);
}

void DestroyTree(const std::shared_ptr<Window>& w) {
    // A handler may call DestroyWindow on a window already going down; the flag makes that a
    // no-op, so the messages are sent once.
    if (w->destroying)
        return;
    w->destroying = true;
    HWND hwnd = w->self;
    DestroyOwnedWindows(hwnd);
    FocusLeaving(hwnd);
    if (w->visible) {
        w->visible = false;
        backend::Show(*w, SW_HIDE);
    }
    CallProcedure(hwnd, WM_DESTROY, 0, 0);
    // Iterates over a copy, because each child erases itself from w->children in Unlink.
    std::vector<HWND> children = w->children;
    for (HWND child : children)
        if (auto c = LookupWindow(child))
            DestroyTree(c);
    CallProcedure(hwnd, WM_NCDESTROY, 0, 0);

    StopTimersOf(hwnd);
    Unlink(*w);
    // Comes after WM_NCDESTROY, which still needs a working handle. The caller's shared pointer
    // keeps the object alive for the two calls below.
    Windows().Remove(FromHandle(hwnd));
    FreeWindowDCs(*w);
    backend::Destroy(*w);
}

} // namespace
} // namespace platform

using namespace platform;

BOOL DestroyWindow(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    if (!w)
        return FALSE;
    return OnInterface([&] {
        // TRUE is returned even if the window was already being destroyed and nothing was done
        // here.
        DestroyTree(w);
        return TRUE;
    });
}

BOOL IsWindow(HWND hwnd) {
    return LookupWindow(hwnd) ? TRUE : FALSE;
}
