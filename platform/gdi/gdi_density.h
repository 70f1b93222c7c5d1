// Drawing on surfaces of any density. A device context's coordinates are logical pixels; a
// window store holds dpi / 96 device pixels to each of them, so that what the program lays
// out in pixels keeps its size on a dense screen and is drawn at the screen's resolution.
#pragma once

#include "platform/gdi/gdi_surface.h"

namespace platform::gdi {

// The device coordinate of the logical coordinate v: the nearest one, halves up, so that
// rectangles sharing an edge in logical pixels share it in device pixels too. |v| < 2^40.
inline long long ToDevice(long long v, int dpi) {
    const long long n = v * dpi + kLogicalDpi / 2;
    return n >= 0 ? n / kLogicalDpi : -((-n + kLogicalDpi - 1) / kLogicalDpi);
}

// The logical coordinates that cover the device coordinate d: the first at or before it and
// the first after it.
inline long long LogicalFloor(long long d, int dpi) {
    const long long n = d * kLogicalDpi;
    return n >= 0 ? n / dpi : -((-n + dpi - 1) / dpi);
}
inline long long LogicalCeil(long long d, int dpi) {
    return -LogicalFloor(-d, dpi);
}

// A rectangle in 64-bit coordinates; empty when right <= left or bottom <= top.
struct Area {
    long long left, top, right, bottom;
};

// The device pixels of a logical rectangle.
inline Area DeviceArea(int dpi, long long left, long long top, long long right, long long bottom) {
    return Area{ToDevice(left, dpi), ToDevice(top, dpi), ToDevice(right, dpi),
                ToDevice(bottom, dpi)};
}

// The device rectangle r as the logical rectangle that covers it.
inline RECT LogicalCover(const RECT& r, int dpi) {
    return RECT{static_cast<LONG>(LogicalFloor(r.left, dpi)),
                static_cast<LONG>(LogicalFloor(r.top, dpi)),
                static_cast<LONG>(LogicalCeil(r.right, dpi)),
                static_cast<LONG>(LogicalCeil(r.bottom, dpi))};
}

// A surface's size in logical pixels (its last logical pixel may be cut).
inline long long LogicalWidth(const Surface& s) {
    return LogicalCeil(s.width, s.dpi);
}
inline long long LogicalHeight(const Surface& s) {
    return LogicalCeil(s.height, s.dpi);
}

// Clips a device area to s; false when nothing is left.
inline bool ClipArea(const Surface& s, const Area& a, RECT* out) {
    return ClipToSurface(s, a.left, a.top, a.right, a.bottom, out);
}

} // namespace platform::gdi
