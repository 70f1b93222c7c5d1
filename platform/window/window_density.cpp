// A window's density as its client store holds it, for the program's own placing in device
// pixels.
#include "platform/gdi/gdi_density.h"
#include "platform/messages/window_object.h"

#include <algorithm>
#include <limits>

using namespace platform;

namespace {

// Density is read from the window's client store under the store's lock. A missing window or store
// gives 0, which GetDpiForWindow passes on and the point conversion treats as failure, leaving the
// point untouched.
int StoreDpi(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    if (!w || !w->store)
        return 0;
    std::lock_guard<std::mutex> g(w->store->lock);
    return w->store->dpi;
}

LONG Scaled(LONG v, int dpi) {
    const long long device = gdi::ToDevice(v, dpi);
    // The scaled value is wider than LONG, so it is clamped to the nearest limit instead of
    // wrapping.
    return static_cast<LONG>(std::clamp<long long>(device, std::numeric_limits<LONG>::min(),
                                                   std::numeric_limits<LONG>::max()));
}

} // namespace

UINT GetDpiForWindow(HWND hwnd) {
    return static_cast<UINT>(StoreDpi(hwnd));
}

BOOL LogicalToPhysicalPointForPerMonitorDPI(HWND hwnd, POINT* point) {
    const int dpi = StoreDpi(hwnd);
    if (!dpi || !point)
        return FALSE;
    *point = POINT{Scaled(point->x, dpi), Scaled(point->y, dpi)};
    return TRUE;
}
