/*
 * Turns a device context into a Target, and a locked Target into a Surface of raw pixel pointers.
 * A Target shares ownership of its store or bitmap and of the palette, so they outlive the DC's
 * lock, but the pixels are guarded by a mutex of their own. The order is therefore TargetOf,
 * TargetLock, Describe and drawing, then Changed once the lock is gone. A Surface owns nothing, so
 * its pointers must not be used after that lock is released.
 */
#include "platform/gdi/gdi_surface.h"

#include "platform/gdi/window_surface.h"

#include <algorithm>

namespace platform::gdi {

namespace {

Surface DescribeStore(PixelStore& store, const SystemPaletteState* palette, bool devicePixels) {
    Surface s;
    const int bpp = store.bitsPerPixel;
    // A rejected store yields the default Surface, whose zero width and height make ClipToSurface
    // refuse everything.
    if ((bpp != 32 && bpp != 8) || store.width <= 0 || store.height <= 0)
        return s;
    const std::size_t rowBytes = static_cast<std::size_t>(store.width) * (bpp / 8);
    // Dividing the buffer size avoids the overflow that stride times height could have. rowBytes
    // is at least 1, so a stride that passes the first test is never a zero divisor.
    if (store.stride < rowBytes ||
        store.pixels.size() / store.stride < static_cast<std::size_t>(store.height))
        return s;
    s.top = store.pixels.data();
    s.pitch = static_cast<std::ptrdiff_t>(store.stride);
    s.width = store.width;
    s.height = store.height;
    s.bitsPerPixel = bpp;
    // Claiming the logical density turns the density conversions into no-ops, so coordinates
    // address store pixels directly.
    s.dpi = devicePixels ? kLogicalDpi : store.dpi;
    if (bpp == 8) {
        s.colors = palette->colors.data();
        s.colorCount = 256;
        s.usable = palette->used.data();
    }
    return s;
}

} // namespace

Surface DescribeBitmap(const Bitmap& b, const SystemPaletteState* palette) {
    Surface s;
    if (!b.memory.data())
        return s;
    const auto stride = static_cast<std::ptrdiff_t>(b.stride);
    // Bottom-up memory begins with the lowest row. With a stride of 32 and a height of 10, top is
    // at byte 288 and the pitch is -32, so Row(9) lands on byte 0.
    s.top = b.memory.data() + (b.bottomUp ? stride * (b.height - 1) : 0);
    s.pitch = b.bottomUp ? -stride : stride;
    s.width = b.width;
    s.height = b.height;
    s.bitsPerPixel = b.bitsPerPixel;
    if (b.systemIndexed) {
        s.colors = palette->colors.data();
        s.colorCount = 256;
        s.usable = palette->used.data();
    } else if (!b.colors.empty()) {
        s.colors = b.colors.data();
        s.colorCount = static_cast<int>(b.colors.size());
    }
    s.bitfields = b.bitfields;
    std::copy(std::begin(b.masks), std::end(b.masks), s.masks);
    return s;
}

Surface Target::Describe() const {
    if (store)
        return DescribeStore(*store, palette.get(), devicePixels);
    // One of store and bitmap must be set, which TargetOf ensures whenever it returns true.
    return DescribeBitmap(*bitmap, palette.get());
}

void Target::Changed(const RECT& rect) const {
    if (window && rect.left < rect.right && rect.top < rect.bottom)
        StoreChanged(window, rect);
}

bool TargetOf(const Dc& dc, Target* out) {
    *out = Target{};
    // A window's store takes precedence over a selected bitmap.
    if (dc.store) {
        out->window = dc.window;
        out->store = dc.store;
        out->devicePixels = dc.devicePixels;
    } else if (dc.bitmap.object) {
        out->bitmap = dc.bitmap.object;
    } else {
        return false;
    }
    out->palette = CurrentSystemPalette();
    return true;
}

bool TargetOf(HDC hdc, Target* out) {
    auto dc = FindDc(hdc);
    if (!dc)
        return false;
    std::lock_guard<std::mutex> guard(dc->lock);
    return TargetOf(*dc, out);
}

TargetLock::TargetLock(const Target& a) : first_(a.Mutex()) {}

TargetLock::TargetLock(const Target& a, const Target& b)
    : first_(a.Mutex(), std::defer_lock), second_(b.Mutex(), std::defer_lock) {
    // Two DCs can share one store or bitmap, and locking its mutex twice from one thread is
    // undefined. release() detaches second_, leaving first_ as the sole owner.
    if (&a.Mutex() == &b.Mutex()) {
        first_.lock();
        second_.release();
        return;
    }
    // std::lock avoids deadlock when another thread copies the opposite way between the same two
    // targets.
    std::lock(first_, second_);
}

bool ClipToSurface(const Surface& s, long long left, long long top, long long right,
                   long long bottom, RECT* out) {
    // Clipping happens in 64 bits, before the narrowing to LONG; out is untouched when nothing
    // remains.
    left = std::max(left, 0LL);
    top = std::max(top, 0LL);
    right = std::min(right, static_cast<long long>(s.width));
    bottom = std::min(bottom, static_cast<long long>(s.height));
    if (left >= right || top >= bottom)
        return false;
    *out = RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(right),
                static_cast<LONG>(bottom)};
    return true;
}

} // namespace platform::gdi
