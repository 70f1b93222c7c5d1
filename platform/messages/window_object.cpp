#include "platform/messages/window_object.h"

namespace platform {

HandleTable<Window>& Windows() {
    static HandleTable<Window> table(HandleKind::Window);
    return table;
}

std::shared_ptr<Window> LookupWindow(HWND hwnd) {
    return Windows().Get(FromHandle(hwnd));
}

HWND TopLevelOf(HWND hwnd) {
    for (auto w = LookupWindow(hwnd); w; w = LookupWindow(w->parent))
        if (!w->IsChild())
            return w->self;
    return nullptr;
}

bool IsWithin(HWND hwnd, HWND ancestor) {
    for (auto w = LookupWindow(hwnd); w; w = w->IsChild() ? LookupWindow(w->parent) : nullptr)
        if (w->self == ancestor)
            return true;
    return false;
}

bool IsShowing(const Window& w) {
    if (!w.visible)
        return false;
    if (!w.IsChild())
        return true;
    auto parent = LookupWindow(w.parent);
    return parent && IsShowing(*parent);
}

} // namespace platform
