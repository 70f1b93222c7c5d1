/*
 * Derives a window's client area from its outer rectangle and carries out changes of that
 * rectangle. Two layers of insets are taken off: the decoration first, then the border, menu bar
 * and scroll bars inside it. ApplyGeometry stores the new sizes, has the pixel store and widgets
 * follow, and only then invalidates and reports what changed. The source of the change decides
 * whether the reports are sent or posted; during creation the work stops once the sizes are
 * stored.
 */
#include "platform/window/window_geometry.h"

#include "platform/messages/message_loop_internal.h"
#include "platform/window/window_paint.h"
#include "platform/window/window_store.h"
#include "platform/window_backend.h"

#include <algorithm>

namespace platform {
namespace {

bool HasCaptionFrame(const Window& w) {
    return !w.IsChild() && (!(w.style & WS_POPUP) || (w.style & WS_CAPTION));
}

// The casts keep 16 bits of each coordinate, so a negative x can't spill into y's half: (-1, 2)
// packs as 0x0002FFFF.
LPARAM PackPoint(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

void Report(Window& w, GeometrySource source, UINT message, WPARAM wParam, LPARAM lParam) {
    if (source == GeometrySource::Program)
        CallProcedure(w.self, message, wParam, lParam);
    else
        PostFromQt(w.self, message, wParam, lParam);
}

// What a change of client size leaves to be painted: all of it after the window manager
// resized the window or for a class that asks to be redrawn, else the uncovered strips.
void InvalidateResized(Window& w, int oldWidth, int oldHeight, GeometrySource source) {
    int width = w.clientWidth;
    int height = w.clientHeight;
    bool whole = source == GeometrySource::WindowSystem ||
                 ((w.cls->style & CS_HREDRAW) && width != oldWidth) ||
                 ((w.cls->style & CS_VREDRAW) && height != oldHeight);
    if (whole) {
        AddUpdate(w, nullptr, true);
        return;
    }
    // Growing from 100x50 to 120x50 adds only x 100 to 120. Growing both ways adds two strips,
    // whose bounding rectangle, the form AddUpdate keeps, is the whole client area. Shrinking adds
    // nothing.
    if (width > oldWidth) {
        RECT strip{oldWidth, 0, width, height};
        AddUpdate(w, &strip, true);
    }
    if (height > oldHeight) {
        RECT strip{0, oldHeight, width, height};
        AddUpdate(w, &strip, true);
    }
}

} // namespace

bool HasMenuBar(const Window& w) {
    return !w.IsChild() && w.menu;
}

Insets DecorationInsets(const Window& w) {
    if (HasCaptionFrame(w))
        return {kFrameWidth, kFrameWidth + kCaptionHeight, kFrameWidth, kFrameWidth};
    if (!w.IsChild() && (w.style & WS_THICKFRAME))
        return {kFrameWidth, kFrameWidth, kFrameWidth, kFrameWidth};
    return {};
}

Insets InnerInsets(const Window& w) {
    Insets in;
    if ((w.style & WS_BORDER) && !HasCaptionFrame(w))
        in = {kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth};
    if (HasMenuBar(w))
        in.top += kMenuBarHeight;
    if (w.bars[SB_VERT].shown)
        in.right += kScrollBarWidth;
    if (w.bars[SB_HORZ].shown)
        in.bottom += kScrollBarWidth;
    return in;
}

RECT MaximizedRect(const Window& w) {
    int width, height;
    backend::ScreenSize(&width, &height);
    Insets d = DecorationInsets(w);
    // The top uses the bottom inset, not the top one, so the caption stays on the screen. With a
    // caption on a 1920x1080 screen this gives (-3, -3, 1923, 1083), and the client area starts at
    // y = -3 + 22 = 19.
    return {-d.left, -d.bottom, width + d.right, height + d.bottom};
}

POINT ClientOrigin(const Window& w) {
    Insets d = DecorationInsets(w);
    Insets in = InnerInsets(w);
    return {w.outer.left + d.left + in.left, w.outer.top + d.top + in.top};
}

void ApplyGeometry(Window& w, const RECT& outer, GeometrySource source) {
    int oldWidth = w.clientWidth;
    int oldHeight = w.clientHeight;
    POINT oldOrigin = ClientOrigin(w);

    w.outer = outer;
    Insets d = DecorationInsets(w);
    Insets in = InnerInsets(w);
    // An outer rectangle smaller than its insets gives a client size of 0, never a negative one.
    w.clientWidth = std::max(0, Width(outer) - d.left - d.right - in.left - in.right);
    w.clientHeight = std::max(0, Height(outer) - d.top - d.bottom - in.top - in.bottom);
    if (source == GeometrySource::Creation)
        return;

    // The store and the widgets take the new size before WM_SIZE goes out, so a handler that draws
    // at once finds them ready.
    SizeStore(w);
    backend::Layout(w);
    int width = w.clientWidth;
    int height = w.clientHeight;
    if (width != oldWidth || height != oldHeight) {
        InvalidateResized(w, oldWidth, oldHeight, source);
        WPARAM kind = w.maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
        Report(w, source, WM_SIZE, kind, PackPoint(width, height));
    }
    // Read after WM_SIZE, whose handler may have moved the window again. Comparing client origins
    // rather than outer corners also catches a shift caused by the insets alone.
    POINT origin = ClientOrigin(w);
    if (origin.x != oldOrigin.x || origin.y != oldOrigin.y)
        Report(w, source, WM_MOVE, 0, PackPoint(origin.x, origin.y));
}

} // namespace platform
