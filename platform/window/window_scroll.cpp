// The scroll bars of a window (SB_VERT, SB_HORZ) and of scroll bar controls (SB_CTL).
// Showing or hiding a window's bar changes its client area, which WM_SIZE reports.
#include "platform/messages/ui_thread_internal.h"
#include "platform/window/window_geometry.h"
#include "platform/window_backend.h"

#include <algorithm>

namespace platform {
namespace {

// SB_HORZ and SB_VERT also serve as indices into Window::bars, so other values must be turned away
// before the array is used.
bool IsWindowBar(int bar) {
    return bar == SB_VERT || bar == SB_HORZ;
}

void SetShown(Window& w, int bar, bool shown) {
    if (w.bars[bar].shown == shown)
        return;
    // The flag comes before ApplyGeometry because InnerInsets reads it. The outer rectangle stays
    // as it is: showing the vertical bar takes a client width of 200 down to 184.
    w.bars[bar].shown = shown;
    backend::SyncScrollBar(w, bar);
    ApplyGeometry(w, w.outer, GeometrySource::Program);
}

} // namespace
} // namespace platform

using namespace platform;

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
    auto w = LookupWindow(hwnd);
    // Refusing a reversed range keeps min <= max in the stored state, which std::clamp needs here
    // and in SetScrollPos.
    if (!w || minPos > maxPos)
        return FALSE;
    // For SB_CTL, hwnd is the scroll bar control itself, which is asked by message; the bars array
    // is not touched.
    if (bar == SB_CTL)
        return SendMessageA(hwnd, SBM_SETRANGE, static_cast<WPARAM>(minPos), maxPos) ? TRUE : FALSE;
    if (!IsWindowBar(bar))
        return FALSE;
    return OnInterface([&] {
        ScrollState& s = w->bars[bar];
        s.min = minPos;
        s.max = maxPos;
        // The position is pulled into the new range: 80 becomes 50 when the range shrinks to
        // 0..50.
        s.pos = std::clamp(s.pos, minPos, maxPos);
        // Needed even though SetShown syncs too, since that returns early when the bar's
        // visibility doesn't change.
        backend::SyncScrollBar(*w, bar);
        // An empty range hides the bar, a real one shows it.
        SetShown(*w, bar, minPos != maxPos);
        return TRUE;
    });
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    auto w = LookupWindow(hwnd);
    if (!w)
        return 0;
    if (bar == SB_CTL)
        return static_cast<int>(SendMessageA(hwnd, SBM_SETPOS, static_cast<WPARAM>(pos), redraw));
    if (!IsWindowBar(bar))
        return 0;
    return OnInterface([&] {
        ScrollState& s = w->bars[bar];
        int old = s.pos;
        // An out-of-range position is clamped, not refused: 150 in 0..100 is stored as 100. The
        // caller gets the old position back.
        s.pos = std::clamp(pos, s.min, s.max);
        backend::SyncScrollBar(*w, bar);
        return old;
    });
}

int GetScrollPos(HWND hwnd, int bar) {
    auto w = LookupWindow(hwnd);
    // 0 is also a valid position, so the result alone doesn't show a failure.
    if (!w)
        return 0;
    if (bar == SB_CTL)
        return static_cast<int>(SendMessageA(hwnd, SBM_GETPOS, 0, 0));
    if (!IsWindowBar(bar))
        return 0;
    return OnInterface([&] { return w->bars[bar].pos; });
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
    auto w = LookupWindow(hwnd);
    if (!w || !minPos || !maxPos)
        return FALSE;
    if (bar == SB_CTL) {
        // The control gets the caller's two pointers in the message parameters, to write the range
        // through.
        SendMessageA(hwnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(minPos),
                     reinterpret_cast<LPARAM>(maxPos));
        return TRUE;
    }
    if (!IsWindowBar(bar))
        return FALSE;
    return OnInterface([&] {
        *minPos = w->bars[bar].min;
        *maxPos = w->bars[bar].max;
        return TRUE;
    });
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    auto w = LookupWindow(hwnd);
    if (!w)
        return FALSE;
    if (bar == SB_CTL) {
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    if (!IsWindowBar(bar) && bar != SB_BOTH)
        return FALSE;
    return OnInterface([&] {
        // With SB_BOTH the bars change one after the other, each with its own layout, so the
        // program can get two WM_SIZE messages, the first with only the vertical bar changed.
        if (bar == SB_VERT || bar == SB_BOTH)
            SetShown(*w, SB_VERT, show != FALSE);
        if (bar == SB_HORZ || bar == SB_BOTH)
            SetShown(*w, SB_HORZ, show != FALSE);
        return TRUE;
    });
}
