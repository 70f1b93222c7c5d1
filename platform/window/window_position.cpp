// Geometry and visibility: GetClientRect, GetWindowRect, the coordinate conversions,
// MoveWindow, ShowWindow, IsWindowVisible, EnableWindow.
#include "platform/messages/message_loop_internal.h"
#include "platform/messages/ui_thread_internal.h"
#include "platform/window/window_focus.h"
#include "platform/window/window_geometry.h"
#include "platform/window/window_paint.h"
#include "platform/window_backend.h"

#include <algorithm>

namespace platform {
namespace {

// The screen position of w's client area.
POINT ScreenOriginOfClient(const Window& w) {
    // For a child window, ClientOrigin counts from the parent's client area, so the recursion adds
    // the parent's own screen origin, and so on up to a window that is no child. A child's client
    // area at (10, 20) in a parent whose client area starts at (100, 150) on screen gives (110,
    // 170).
    POINT p = ClientOrigin(w);
    if (w.IsChild())
        if (auto parent = LookupWindow(w.parent)) {
            POINT up = ScreenOriginOfClient(*parent);
            p.x += up.x;
            p.y += up.y;
        }
    return p;
}

// Moves point by direction (1 or -1) times the screen position of hwnd's client area.
BOOL MoveByClientOrigin(HWND hwnd, POINT* point, int direction) {
    auto w = LookupWindow(hwnd);
    if (!w || !point)
        return FALSE;
    // The origin is worked out through OnInterface, as are the geometry changes in MoveWindow and
    // ShowWindow. With an origin of (110, 170), the point (5, 5) becomes (115, 175) for direction
    // 1, and direction -1 takes it back.
    POINT origin = OnInterface([&] { return ScreenOriginOfClient(*w); });
    point->x += direction * origin.x;
    point->y += direction * origin.y;
    return TRUE;
}

// Everything inside w that becomes visible with it gets painted, background first.
void InvalidateShown(Window& w) {
    // A window that is not showing ends the walk here, so nothing below a hidden child is queued
    // for painting.
    if (!IsShowing(w))
        return;
    AddUpdate(w, nullptr, true);
    for (HWND child : w.children)
        if (auto c = LookupWindow(child))
            InvalidateShown(*c);
}

void SetMaximized(Window& w, bool maximized) {
    if (w.IsChild() || w.maximized == maximized)
        return;
    // The test above lets only a real change through, so maximizing twice cannot overwrite the
    // saved rectangle with the maximized one.
    if (maximized)
        w.restored = w.outer;
    w.maximized = maximized;
    ApplyGeometry(w, maximized ? MaximizedRect(w) : w.restored, GeometrySource::Program);
}

// Returns whether w was visible before the call, which is what ShowWindow reports; it says nothing
// about success.
BOOL Show(Window& w, int command) {
    bool wasVisible = w.visible;
    if (command == SW_HIDE) {
        w.visible = false;
        backend::Show(w, command);
        if (wasVisible)
            CallProcedure(w.self, WM_SHOWWINDOW, FALSE, 0);
        return wasVisible;
    }
    // Size and place are settled before the window is made visible, so a hidden window appears at
    // its final geometry. Other commands leave the maximized state alone.
    if (command == SW_SHOWMAXIMIZED)
        SetMaximized(w, true);
    else if (command == SW_RESTORE || command == SW_SHOWNORMAL)
        SetMaximized(w, false);
    w.visible = true;
    backend::Show(w, command);
    // Showing a window that is already visible stops here: no second WM_SHOWWINDOW, no full
    // repaint and no change of focus.
    if (!wasVisible) {
        CallProcedure(w.self, WM_SHOWWINDOW, TRUE, 0);
        InvalidateShown(w);
        bool activates = !w.IsChild() && command != SW_SHOWMINIMIZED && command != SW_MINIMIZE;
        // Read after WM_SHOWWINDOW has been handled, so if the window's procedure put the focus on
        // one of its children, the focus stays there.
        HWND focus = FocusWindow();
        if (activates && (!focus || !IsWithin(focus, w.self)))
            SetFocus(w.self);
    }
    return wasVisible;
}

} // namespace
} // namespace platform

using namespace platform;

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    auto w = LookupWindow(hwnd);
    if (!w || !rect)
        return FALSE;
    *rect = {0, 0, w->clientWidth, w->clientHeight};
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    auto w = LookupWindow(hwnd);
    if (!w || !rect)
        return FALSE;
    // A child's outer rectangle is kept relative to its parent's client area and has to be shifted
    // to the screen; that of any other window is returned as it stands.
    return OnInterface([&] {
        *rect = w->outer;
        if (w->IsChild())
            if (auto parent = LookupWindow(w->parent)) {
                POINT up = ScreenOriginOfClient(*parent);
                *rect = {rect->left + up.x, rect->top + up.y, rect->right + up.x,
                         rect->bottom + up.y};
            }
        return TRUE;
    });
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
    return MoveByClientOrigin(hwnd, point, 1);
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
    return MoveByClientOrigin(hwnd, point, -1);
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
    auto w = LookupWindow(hwnd);
    if (!w)
        return FALSE;
    return OnInterface([&] {
        // A negative size counts as zero, so x = 50 with width = -5 gives left and right both 50,
        // not an inverted rectangle.
        RECT outer{x, y, x + std::max(0, width), y + std::max(0, height)};
        ApplyGeometry(*w, outer, GeometrySource::Program);
        return TRUE;
    });
}

// FALSE means either an invalid handle or a window that was hidden before; the two cannot be told
// apart from the result.
BOOL ShowWindow(HWND hwnd, int command) {
    auto w = LookupWindow(hwnd);
    if (!w)
        return FALSE;
    return OnInterface([&] { return Show(*w, command); });
}

BOOL IsWindowVisible(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    return w && IsShowing(*w) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    auto w = LookupWindow(hwnd);
    if (!w)
        return FALSE;
    return OnInterface([&] {
        // The result is the state before the call: enabling a disabled window returns TRUE,
        // enabling an enabled one FALSE.
        bool wasDisabled = !w->enabled;
        w->enabled = enable != FALSE;
        backend::SetEnabled(*w);
        return wasDisabled ? TRUE : FALSE;
    });
}

BOOL IsWindowEnabled(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    return w && w->enabled ? TRUE : FALSE;
}
