// The window side of GDI drawing: the store of a window, and present requests.
#include "platform/gdi/window_surface.h"

#include "platform/messages/ui_thread.h"
#include "platform/messages/window_object.h"
#include "platform/window_backend.h"

#include <algorithm>

namespace platform {

// The caller gets a share in the store, so the pixels outlive the window for as long as the caller
// holds it.
std::shared_ptr<PixelStore> WindowStore(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    return w ? w->store : nullptr;
}

void StoreChanged(HWND hwnd, const RECT& rect) {
    auto w = LookupWindow(hwnd);
    if (!w || rect.left >= rect.right || rect.top >= rect.bottom)
        return;
    bool schedule = false;
    {
        std::lock_guard<std::mutex> g(w->presentLock);
        RECT& p = w->presentRect;
        // While a present is pending, the rectangle only grows: {0, 0, 10, 10} and {20, 5, 30, 15}
        // become {0, 0, 30, 15}, and no second present is scheduled.
        if (w->presentPending) {
            p = {std::min(p.left, rect.left), std::min(p.top, rect.top),
                 std::max(p.right, rect.right), std::max(p.bottom, rect.bottom)};
        } else {
            p = rect;
            w->presentPending = true;
            schedule = true;
        }
    }
    if (schedule)
        backend::SchedulePresent(hwnd);
    // KeepPresenting may run only on the interface thread; a call from another thread relies on
    // the scheduled present.
    if (OnInterfaceThread())
        backend::KeepPresenting();
}

} // namespace platform
