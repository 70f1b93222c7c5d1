// The class registry: RegisterClassA and the lookup by name or atom.
#include "platform/window/window_class.h"

#include "platform/messages/ui_thread_internal.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <vector>

namespace platform {
namespace {

// A process-wide table of window classes lets a program register a class once and create windows
// from it by name or by number. RegisterClassA fills a WindowClass and appends it with a fresh
// atom, and FindClass walks the same list. Both hold the registry's mutex while they touch the
// list. Callers of FindClass get a shared pointer, so they can keep using a class after the lock
// is released.
struct Registered {
    ATOM atom;
    std::shared_ptr<const WindowClass> cls;
};

struct Registry {
    std::mutex lock;
    std::vector<Registered> classes;
    // Numbering starts at 1 because RegisterClassA returns 0 for failure.
    ATOM nextAtom = 1;
};

Registry& TheRegistry() {
    static Registry r;
    return r;
}

bool SameName(const std::string& a, const char* b) {
    std::size_t n = a.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Testing b for its end first stops the scan before it reads past a shorter string.
        if (b[i] == '\0' || std::tolower(static_cast<unsigned char>(a[i])) !=
                                std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return b[n] == '\0';
}

bool Matches(const Registered& r, const char* name) {
    // An integer resource in place of a string pointer is taken as an atom.
    if (IS_INTRESOURCE(name))
        return r.atom == static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name));
    return SameName(r.cls->name, name);
}

} // namespace

std::shared_ptr<const WindowClass> FindClass(const char* name) {
    if (!name)
        return nullptr;
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> g(r.lock);
    for (const Registered& c : r.classes)
        if (Matches(c, name))
            return c.cls;
    return nullptr;
}

} // namespace platform

using namespace platform;

ATOM RegisterClassA(const WNDCLASSA* wc) {
    if (!wc || !wc->lpfnWndProc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) ||
        wc->lpszClassName[0] == '\0')
        return 0;
    BindInterfaceThread();
    auto cls = std::make_shared<WindowClass>();
    cls->name = wc->lpszClassName;
    cls->style = wc->style;
    cls->proc = wc->lpfnWndProc;
    cls->instance = wc->hInstance;
    cls->icon = wc->hIcon;
    cls->cursor = wc->hCursor;
    cls->background = wc->hbrBackground;
    if (IS_INTRESOURCE(wc->lpszMenuName))
        cls->menuId = reinterpret_cast<std::uintptr_t>(wc->lpszMenuName);
    else
        cls->menuName = wc->lpszMenuName;
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> g(r.lock);
    // The duplicate check and the insertion share one hold of the lock, so two threads cannot both
    // register the same name.
    for (const Registered& c : r.classes)
        if (SameName(c.cls->name, wc->lpszClassName))
            return 0;
    ATOM atom = r.nextAtom++;
    r.classes.push_back({atom, std::move(cls)});
    return atom;
}
