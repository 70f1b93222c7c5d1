// The pixels of one window's client area. The window layer owns one per window and resizes
// it in place (the object stays, so device contexts may hold on to it); GDI draws into it
// from any thread under its lock; the Qt side presents it. Rows are top-down. On a dense
// screen the store holds dpi / 96 device pixels to each of the window's logical pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

// The density of logical pixels, the program's coordinates.
inline constexpr int kLogicalDpi = 96;

struct PixelStore {
    std::mutex lock;
    int width = 0;  // device pixels
    int height = 0; // device pixels
    int dpi = kLogicalDpi;
    // 32: each pixel is the bytes B,G,R,0 (0x00RRGGBB as a little-endian word).
    // 8: each pixel is an index into the system palette (8-bit display mode).
    int bitsPerPixel = 32;
    std::size_t stride = 0; // bytes per row
    std::vector<std::uint8_t> pixels;

    std::uint8_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * stride; }
};

} // namespace platform
