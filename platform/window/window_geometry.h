// Frame metrics and the outer/client geometry of windows.
#pragma once

#include "platform/messages/window_object.h"

namespace platform {

// Fixed frame metrics: a top-level window with a caption has a 3-pixel frame on each side
// and a 19-pixel caption, so an outer size of (w + 6, h + 25) leaves a w x h client area.
inline constexpr int kFrameWidth = 3;
inline constexpr int kCaptionHeight = 19;
inline constexpr int kBorderWidth = 1;
inline constexpr int kMenuBarHeight = 20;
inline constexpr int kScrollBarWidth = 16;

struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The part of a top-level window's frame that the window manager draws (frame and
// caption); none for child windows and for pop-ups without a caption.
Insets DecorationInsets(const Window& w);
// What lies between the decoration and the client area and is drawn by us: the border of a
// WS_BORDER window, the menu bar and the shown scroll bars.
Insets InnerInsets(const Window& w);
bool HasMenuBar(const Window& w);

inline int Width(const RECT& r) {
    return r.right - r.left;
}
inline int Height(const RECT& r) {
    return r.bottom - r.top;
}

// Where the client area's top-left corner lies: in the parent's client coordinates for a
// child window, on the screen for a top-level one.
POINT ClientOrigin(const Window& w);

// The outer rectangle of a maximised top-level window: the screen, with the side and
// bottom frame just outside it and the caption inside.
RECT MaximizedRect(const Window& w);

enum class GeometrySource {
    Creation,     // before WM_CREATE: nothing is reported
    Program,      // the program moved or resized it: WM_SIZE and WM_MOVE are sent
    WindowSystem, // the window manager did: they are posted and the window is redrawn
};

// Sets w's outer rectangle (or re-derives the client area from the same rectangle after a
// frame change), resizes the store, places the widgets, invalidates what changed, and
// reports the change to the window.
void ApplyGeometry(Window& w, const RECT& outer, GeometrySource source);

} // namespace platform
