// CreateWindowExA: the class, the initial geometry, the widgets and the creation messages.
#include "platform/gdi/gdi_bridge.h"
#include "platform/messages/message_loop_internal.h"
#include "platform/messages/ui_thread_internal.h"
#include "platform/win_controls.h"
#include "platform/window/system_classes.h"
#include "platform/window/window_class.h"
#include "platform/window/window_geometry.h"
#include "platform/window/window_store.h"
#include "platform/window_backend.h"

#include <algorithm>

namespace platform {
namespace {

// Creating a window is a fixed sequence run through OnInterface: look up the class, build and
// register the Window object, make its widgets, settle its geometry, then tell the program. The
// object gets its handle before the widgets exist, and the size is final before WM_CREATE is sent.
// Each message may run program code that destroys the window, so the handle is tested again before
// it is shown or returned. The shared pointer held by Create keeps the object readable throughout.
constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;
constexpr int kCascadeStep = 24;
constexpr int kCascadeSteps = 8;

void EnsureSystemClasses() {
    static bool registered = false;
    if (!registered) {
        // The flag is set before the call, so a nested creation or lookup that comes back here
        // does not start a second registration.
        registered = true;
        RegisterSystemClasses();
    }
}

HMENU ClassMenu(const WindowClass& cls) {
    // A menu given by name wins over a numeric identifier; a class with neither yields null, and
    // the window starts without a menu.
    if (!cls.menuName.empty())
        return LoadMenuA(cls.instance, cls.menuName.c_str());
    if (cls.menuId)
        return LoadMenuA(cls.instance, MAKEINTRESOURCEA(cls.menuId));
    return nullptr;
}

RECT ScreenRect() {
    int width, height;
    backend::ScreenSize(&width, &height);
    return {0, 0, width, height};
}

RECT TopLevelRect(int x, int y, int width, int height) {
    RECT screen = ScreenRect();
    // A default width replaces the height as well, whatever height was passed. Likewise a default
    // x below replaces y.
    if (width == CW_USEDEFAULT) {
        width = std::min(kDefaultWidth, Width(screen));
        height = std::min(kDefaultHeight, Height(screen));
    }
    if (x == CW_USEDEFAULT) {
        static int cascade = 0;
        // Steps run 24, 48, up to 192 and then start again at 24. On a 1024 x 768 screen the first
        // fully defaulted window is 800 x 600 at (24, 24); the eighth has step 192 and lands at
        // (192, 168), as y is held to 768 - 600.
        int step = kCascadeStep * (1 + cascade++ % kCascadeSteps);
        x = std::max(0, std::min(step, Width(screen) - width));
        y = std::max(0, std::min(step, Height(screen) - height));
    }
    return {x, y, x + std::max(0, width), y + std::max(0, height)};
}

RECT ChildRect(int x, int y, int width, int height) {
    // Children have no cascade: a defaulted position or size becomes 0. Replacing the marker first
    // matters because it is the lowest int and would otherwise be used as a coordinate.
    auto given = [](int v) { return v == CW_USEDEFAULT ? 0 : v; };
    x = given(x);
    y = given(y);
    return {x, y, x + std::max(0, given(width)), y + std::max(0, given(height))};
}

// Asks the procedure for the minimum tracking size and grows outer to it.
void AskMinimumSize(Window& w, RECT* outer) {
    Insets d = DecorationInsets(w);
    Insets in = InnerInsets(w);
    RECT screen = ScreenRect();
    MINMAXINFO info{};
    info.ptMaxSize = {Width(screen), Height(screen)};
    // The proposed minimum is the frame alone, which leaves an empty client area. With a captioned
    // window and no inner parts that is 6 x 25. The procedure may overwrite it.
    info.ptMinTrackSize = {d.left + d.right + in.left + in.right,
                           d.top + d.bottom + in.top + in.bottom};
    info.ptMaxTrackSize = {Width(screen) * 4, Height(screen) * 4};
    CallProcedure(w.self, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // The answer is kept in the window as well as applied here, and it can only enlarge outer,
    // never shrink it.
    w.minTrack = info.ptMinTrackSize;
    outer->right = outer->left + std::max<LONG>(Width(*outer), w.minTrack.x);
    outer->bottom = outer->top + std::max<LONG>(Height(*outer), w.minTrack.y);
}

std::shared_ptr<Window> NewWindow(std::shared_ptr<const WindowClass> cls, DWORD exStyle,
                                  LPCSTR name, DWORD style, HWND parent, HMENU menu) {
    auto w = std::make_shared<Window>();
    w->proc = cls->proc;
    // Visibility is held in its own field, not in style. GetWindowLongPtrA adds WS_VISIBLE back
    // from that field, and Create shows the window at the very end.
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    w->text = name ? name : "";
    if (style & WS_CHILD) {
        w->parent = parent;
        // For a child the menu argument carries the control identifier, which GetDlgItem later
        // compares.
        w->id = static_cast<LONG_PTR>(reinterpret_cast<std::uintptr_t>(menu));
    } else {
        // An owner has to be a top-level window, so a child passed as parent is replaced by the
        // top-level window it belongs to.
        w->owner = parent ? TopLevelOf(parent) : nullptr;
        w->menu = menu ? menu : ClassMenu(*cls);
        w->maximized = (style & WS_MAXIMIZE) != 0;
    }
    w->bars[SB_VERT].shown = (style & WS_VSCROLL) != 0;
    w->bars[SB_HORZ].shown = (style & WS_HSCROLL) != 0;
    w->enabled = !(style & WS_DISABLED);
    w->cls = std::move(cls);
    // Adding to the table produces the handle, so self is valid from here on and messages can be
    // sent to the window.
    w->self = ToHandle<HWND>(Windows().Add(w));
    return w;
}

// Removes a window whose widgets could not be made.
void Discard(Window& w) {
    Windows().Remove(FromHandle(w.self));
    backend::Destroy(w);
}

HWND Create(DWORD exStyle, LPCSTR className, LPCSTR name, DWORD style, int x, int y, int width,
            int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    EnsureSystemClasses();
    auto cls = FindClass(className);
    std::shared_ptr<Window> parentWindow = LookupWindow(parent);
    // A parent handle that is given must name an existing window, and a child cannot do without
    // one; a top-level window may pass null.
    if (!cls || (parent && !parentWindow) || ((style & WS_CHILD) && !parentWindow))
        return nullptr;

    auto w = NewWindow(cls, exStyle, name, style, parent, menu);
    if (!backend::Create(*w)) {
        Discard(*w);
        return nullptr;
    }
    RECT outer = w->IsChild() ? ChildRect(x, y, width, height) : TopLevelRect(x, y, width, height);
    if (w->maximized) {
        // The requested rectangle is saved before the maximised one replaces it, so the normal
        // size is still known.
        w->restored = outer;
        outer = MaximizedRect(*w);
    }
    if (!w->IsChild())
        AskMinimumSize(*w, &outer);
    ApplyGeometry(*w, outer, GeometrySource::Creation);
    SizeStore(*w);
    if (w->cls->style & CS_OWNDC)
        w->ownDC = NewWindowDC(w->self);
    backend::Layout(*w);
    // The child joins its parent's list before WM_CREATE, so GetDlgItem can already find it while
    // that message is handled.
    if (w->IsChild())
        parentWindow->children.push_back(w->self);

    HWND hwnd = w->self;
    CREATESTRUCTA cs{.lpCreateParams = param,
                     .hInstance = instance,
                     .hMenu = menu,
                     .hwndParent = parent,
                     .cy = height,
                     .cx = width,
                     .y = y,
                     .x = x,
                     .style = static_cast<LONG>(style),
                     .lpszName = name,
                     .lpszClass = className,
                     .dwExStyle = exStyle};
    // Only -1 refuses the creation; the window is then torn down like any other, through
    // DestroyWindow.
    if (CallProcedure(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!IsWindow(hwnd))
        return nullptr;
    WPARAM kind = w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
    // Geometry set with the Creation source reports nothing, so the first WM_SIZE and WM_MOVE are
    // sent by hand, after WM_CREATE has had its chance to set up the program's state.
    CallProcedure(hwnd, WM_SIZE, kind,
                  MAKELPARAM(static_cast<WORD>(w->clientWidth.load()),
                             static_cast<WORD>(w->clientHeight.load())));
    POINT origin = ClientOrigin(*w);
    CallProcedure(hwnd, WM_MOVE, 0,
                  MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
    if ((style & WS_VISIBLE) && IsWindow(hwnd))
        ShowWindow(hwnd, w->maximized ? SW_SHOWMAXIMIZED : SW_SHOW);
    return IsWindow(hwnd) ? hwnd : nullptr;
}

} // namespace
} // namespace platform

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
    platform::BindInterfaceThread();
    return platform::OnInterface([&] {
        return platform::Create(exStyle, className, windowName, style, x, y, width, height, parent,
                                menu, instance, param);
    });
}
