/*
 * Keeps each window's client pixels in a buffer that matches its client size and screen density.
 * SizeStore makes the buffer on first use and later changes it in place, so those who share the
 * store see the new size; RefreshDensity calls it when the density has changed and then queues a
 * repaint. The store's lock guards its pixels together with the measures that describe them.
 */
#include "platform/window/window_store.h"

#include "platform/gdi/gdi_bridge.h"
#include "platform/gdi/gdi_density.h"
#include "platform/window/window_background.h"
#include "platform/window/window_paint.h"
#include "platform/window_backend.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Rows are rounded up to a multiple of 4 bytes: 5 pixels at 8 bits take 8 bytes, while 32-bit rows
// need no padding.
std::size_t StrideFor(int width, int bitsPerPixel) {
    std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel / 8);
    return (bytes + 3) & ~static_cast<std::size_t>(3);
}

// Fills the pixels from `from` up to but not including `to`; equal bounds write nothing. Any depth
// other than 8 is treated as 4 bytes a pixel.
void FillRow(std::uint8_t* row, int from, int to, int bitsPerPixel, std::uint32_t value) {
    if (bitsPerPixel == 8) {
        std::fill(row + from, row + to, static_cast<std::uint8_t>(value));
        return;
    }
    for (int x = from; x < to; ++x)
        std::memcpy(row + static_cast<std::size_t>(x) * 4, &value, 4);
}

} // namespace

void SizeStore(Window& w) {
    // The depth is chosen once, when the store is made; later resizes keep it.
    if (!w.store) {
        w.store = std::make_shared<PixelStore>();
        w.store->bitsPerPixel = DisplayBits() == 8 ? 8 : 32;
    }
    PixelStore& s = *w.store;
    const int dpi = backend::Dpi(w);
    const auto width = static_cast<int>(gdi::ToDevice(w.clientWidth, dpi));
    const auto height = static_cast<int>(gdi::ToDevice(w.clientHeight, dpi));
    std::uint32_t fill = BackgroundPixel(*w.cls, s.bitsPerPixel);

    std::lock_guard<std::mutex> g(s.lock);
    if (width == s.width && height == s.height && dpi == s.dpi)
        return;
    std::size_t stride = StrideFor(width, s.bitsPerPixel);
    std::vector<std::uint8_t> pixels(stride * static_cast<std::size_t>(height));
    // Pixels of another density would show at the wrong size: the window repaints them.
    int keepWidth = dpi == s.dpi ? std::min(width, s.width) : 0;
    // Both are 0 after a change of density, so the loop below fills every row with the background.
    int keepHeight = dpi == s.dpi ? std::min(height, s.height) : 0;
    std::size_t keepBytes = static_cast<std::size_t>(keepWidth) * (s.bitsPerPixel / 8);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = pixels.data() + stride * static_cast<std::size_t>(y);
        int kept = 0;
        if (y < keepHeight) {
            // Copied row by row because the old and new strides can differ. Row(y) reads the old
            // buffer, so the fields of s may change only after the loop.
            std::memcpy(row, s.Row(y), keepBytes);
            kept = keepWidth;
        }
        FillRow(row, kept, width, s.bitsPerPixel, fill);
    }
    s.pixels = std::move(pixels);
    s.width = width;
    s.height = height;
    s.dpi = dpi;
    s.stride = stride;
}

void RefreshDensity(Window& w) {
    if (!w.store)
        return;
    // The lock is held just for this read: SizeStore takes the same non-recursive mutex and would
    // deadlock if it were still held.
    const int dpi = [&] {
        std::lock_guard<std::mutex> g(w.store->lock);
        return w.store->dpi;
    }();
    if (backend::Dpi(w) == dpi)
        return;
    SizeStore(w);
    // No erase is asked for, since SizeStore has just filled the new buffer with the background.
    AddUpdate(w, nullptr, false);
}

} // namespace platform
