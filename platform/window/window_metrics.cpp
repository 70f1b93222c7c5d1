// GetSystemMetrics and the one cursor there is.
#include "platform/window/window_geometry.h"
#include "platform/window_backend.h"

namespace platform {
namespace {

struct Cursor {};

// The table and its one cursor are made on the first call, the table first because the handle
// comes from it. Later calls return the same handle.
HCURSOR ArrowCursor() {
    static HandleTable<Cursor> cursors(HandleKind::Cursor);
    static HCURSOR arrow = ToHandle<HCURSOR>(cursors.Add(std::make_shared<Cursor>()));
    return arrow;
}

} // namespace
} // namespace platform

using namespace platform;

int GetSystemMetrics(int index) {
    int width = 0, height = 0;
    switch (index) {
    case SM_CXSCREEN:
        backend::ScreenSize(&width, &height);
        return width;
    case SM_CYSCREEN:
        backend::ScreenSize(&width, &height);
        return height;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return kScrollBarWidth;
    case SM_CYCAPTION:
        return kCaptionHeight;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return kBorderWidth;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return kFrameWidth;
    case SM_CYMENU:
        return kMenuBarHeight;
    // An index not listed above gives 0, which a caller can't tell from a real value of 0.
    default:
        return 0;
    }
}

HCURSOR LoadCursorA(HINSTANCE, LPCSTR name) {
    // IDC_ARROW is a number in pointer form, so the pointers are compared and name is not read as
    // a string.
    return name == IDC_ARROW ? ArrowCursor() : nullptr;
}
