// Window data and the window tree: GetWindowLongPtrA, SetWindowLongPtrA, GetParent,
// GetDlgItem, GetDlgCtrlID.
#include "platform/messages/ui_thread_internal.h"
#include "platform/messages/window_object.h"

using namespace platform;

// Per-window values are read straight from the Window object, while changes and walks over the
// child list go through OnInterface. An unknown handle gives 0 or null from each of these
// functions, and so does an index that is not handled. A stored value of 0 therefore looks the
// same as a failure.
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
    auto w = LookupWindow(hwnd);
    if (!w)
        return 0;
    switch (index) {
    case GWL_STYLE:
        return static_cast<LONG_PTR>(w->style | (w->visible ? WS_VISIBLE : 0u));
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_ID:
        return w->id;
    case GWLP_USERDATA:
        return w->userData;
    default:
        return 0;
    }
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    auto w = LookupWindow(hwnd);
    if (!w)
        return 0;
    return OnInterface([&]() -> LONG_PTR {
        LONG_PTR old = GetWindowLongPtrA(hwnd, index);
        switch (index) {
        case GWLP_WNDPROC:
            // A null procedure is refused: the current one stays and 0 is returned.
            if (value)
                w->proc = reinterpret_cast<WNDPROC>(value);
            return value ? old : 0;
        case GWLP_ID:
            w->id = value;
            return old;
        case GWLP_USERDATA:
            w->userData = value;
            return old;
        default:
            return 0;
        }
    });
}

HWND GetParent(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    if (!w)
        return nullptr;
    HWND up = w->IsChild() ? w->parent : w->owner;
    // The stored handle may outlive the window it names, so a stale one is reported as null.
    return IsWindow(up) ? up : nullptr;
}

HWND GetDlgItem(HWND parent, int id) {
    auto w = LookupWindow(parent);
    if (!w)
        return nullptr;
    return OnInterface([&]() -> HWND {
        // Only direct children are searched, and the first match in list order wins when
        // identifiers repeat.
        for (HWND child : w->children)
            if (auto c = LookupWindow(child); c && c->id == id)
                return child;
        return nullptr;
    });
}

int GetDlgCtrlID(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    return w && w->IsChild() ? static_cast<int>(w->id) : 0;
}
