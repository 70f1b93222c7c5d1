// DefWindowProcA: what a window does with the messages its procedure leaves alone.
#include "platform/messages/message_loop_internal.h"
#include "platform/win_gdi.h"
#include "platform/window/window_background.h"
#include "platform/window_backend.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

LRESULT EraseBackground(Window& w, HDC hdc) {
    HBRUSH brush = ClassBrush(*w.cls);
    // Returning 0 reports that nothing was erased, which BeginPaint's caller sees as fErase.
    if (!brush || !hdc)
        return 0;
    // While erasing is set the fill is confined to that rectangle; otherwise it covers the whole
    // client area.
    RECT area = w.erasing ? *w.erasing : RECT{0, 0, w.clientWidth, w.clientHeight};
    FillRect(hdc, &area, brush);
    return 1;
}

LRESULT Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    if (BeginPaint(hwnd, &ps))
        EndPaint(hwnd, &ps);
    return 0;
}

LRESULT SetText(Window& w, const char* text) {
    w.text = text ? text : "";
    // A child has no title bar to update; its text is only stored.
    if (!w.IsChild())
        backend::SetTitle(w);
    return TRUE;
}

LRESULT GetText(const Window& w, WPARAM size, char* buffer) {
    if (!buffer || size == 0)
        return 0;
    // size includes the terminator: with "Hello" and size 4, "Hel" is copied and 3 returned. The
    // zero check above keeps size - 1 from wrapping round.
    std::size_t n = std::min<std::size_t>(w.text.size(), size - 1);
    std::memcpy(buffer, w.text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

} // namespace
} // namespace platform

using namespace platform;

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto w = LookupWindow(hwnd);
    if (!w)
        return 0;
    switch (msg) {
    case WM_CLOSE:
        // The whole teardown runs inside this call, and w keeps the object alive until the
        // function returns.
        DestroyWindow(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return EraseBackground(*w, reinterpret_cast<HDC>(wParam));
    case WM_PAINT:
        return Paint(hwnd);
    case WM_SETTEXT:
        return SetText(*w, reinterpret_cast<const char*>(lParam));
    case WM_GETTEXT:
        return GetText(*w, wParam, reinterpret_cast<char*>(lParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    // For WM_CREATE this 0 lets creation go on, since only -1 cancels it.
    default:
        return 0;
    }
}
