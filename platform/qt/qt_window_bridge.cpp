// How other Qt code finds the widgets of windows, and the windows of widgets.
#include "platform/qt/qt_window_bridge.h"

#include "platform/qt/qt_window.h"
#include "platform/window/window_focus.h"

namespace platform::qt {
namespace {

// The pointer is borrowed: the window's record keeps ownership, so use it at once and don't store
// it.
BackendWindow* BackendOf(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    return w ? w->backend.get() : nullptr;
}

} // namespace

QWidget* ClientWidget(HWND hwnd) {
    BackendWindow* b = BackendOf(hwnd);
    return b ? b->client.data() : nullptr;
}

QWidget* FrameOf(HWND hwnd) {
    BackendWindow* b = BackendOf(hwnd);
    return b ? b->frame.data() : nullptr;
}

QScrollBar* ScrollBarOf(HWND hwnd, int bar) {
    BackendWindow* b = BackendOf(hwnd);
    // bar is used directly as an index into bars, so other codes such as SB_BOTH (3) must stop
    // here.
    if (!b || (bar != SB_VERT && bar != SB_HORZ))
        return nullptr;
    return b->bars[bar].data();
}

// Climbs the parent chain to the nearest client area or frame. The stored handle is looked up
// again, so a widget whose window is gone gives null, not a stale handle.
HWND WindowOfWidget(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (auto* client = dynamic_cast<const ClientArea*>(widget))
            return LookupWindow(client->Hwnd()) ? client->Hwnd() : nullptr;
        if (auto* frame = dynamic_cast<const FrameWidget*>(widget))
            return LookupWindow(frame->Hwnd()) ? frame->Hwnd() : nullptr;
    }
    return nullptr;
}

void NoteControlFocus(HWND hwnd) {
    NoteFocusFromQt(hwnd);
}

} // namespace platform::qt
