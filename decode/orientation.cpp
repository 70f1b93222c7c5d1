#include "decode/orientation.h"

#include <algorithm>
#include <cstring>

namespace {

// The stored pixel (x, y) behind the turned pixel (u, v), both counted from the top left:
// x = a u + b v (+ width - 1 when xFromEnd), y = d u + e v (+ height - 1 when yFromEnd).
struct Mapping {
    int a, b;
    bool xFromEnd;
    int d, e;
    bool yFromEnd;
};

constexpr Mapping kMappings[9] = {
    {1, 0, false, 0, 1, false}, {1, 0, false, 0, 1, false}, {-1, 0, true, 0, 1, false},
    {-1, 0, true, 0, -1, true}, {1, 0, false, 0, -1, true}, {0, 1, false, 1, 0, false},
    {0, 1, false, -1, 0, true}, {0, -1, true, -1, 0, true}, {0, -1, true, 1, 0, false},
};

// A square of turned pixels at a time, so that the stored rows a sideways turn reads across
// stay in the cache.
constexpr std::int32_t kTile = 64;

struct Walk {
    const std::uint8_t* origin; // the stored pixel behind turned pixel (0, 0)
    std::ptrdiff_t alongRow;    // bytes to the stored pixel behind the next turned pixel
    std::ptrdiff_t downRows;    // bytes to the stored pixel behind the one below
};

Walk WalkOf(int orientation, const PixelBlock& from, int bytesPerPixel) {
    const Mapping& m = kMappings[orientation];
    const auto stride = static_cast<std::ptrdiff_t>(from.stride);
    const std::ptrdiff_t x0 = m.xFromEnd ? from.width - 1 : 0;
    const std::ptrdiff_t y0 = m.yFromEnd ? from.height - 1 : 0;
    // Stored row y lies at (height - 1 - y) strides from the bottom row.
    const std::uint8_t* origin = from.bits + (from.height - 1 - y0) * stride + x0 * bytesPerPixel;
    return Walk{origin, m.a * bytesPerPixel - m.d * stride, m.b * bytesPerPixel - m.e * stride};
}

template <int kBytes>
void TurnTile(const Walk& walk, const PixelBlock& to, std::int32_t u0, std::int32_t v0) {
    const std::int32_t uEnd = std::min(u0 + kTile, to.width);
    const std::int32_t vEnd = std::min(v0 + kTile, to.height);
    for (std::int32_t v = v0; v < vEnd; ++v) {
        std::uint8_t* out = to.bits + static_cast<std::size_t>(to.height - 1 - v) * to.stride +
                            static_cast<std::size_t>(u0) * kBytes;
        const std::uint8_t* in = walk.origin + v * walk.downRows + u0 * walk.alongRow;
        for (std::int32_t u = u0; u < uEnd; ++u, out += kBytes, in += walk.alongRow)
            std::memcpy(out, in, kBytes);
    }
}

template <int kBytes> void TurnAll(const Walk& walk, const PixelBlock& to) {
    for (std::int32_t v0 = 0; v0 < to.height; v0 += kTile)
        for (std::int32_t u0 = 0; u0 < to.width; u0 += kTile)
            TurnTile<kBytes>(walk, to, u0, v0);
}

template <int kBytes> void MirrorPixels(std::uint8_t* row, std::int32_t width) {
    std::uint8_t* left = row;
    std::uint8_t* right = row + static_cast<std::size_t>(width - 1) * kBytes;
    for (; left < right; left += kBytes, right -= kBytes)
        std::swap_ranges(left, left + kBytes, right);
}

} // namespace

bool TurnsPicture(int orientation) {
    return orientation >= 2 && orientation <= 8;
}

bool SwapsSides(int orientation) {
    return orientation >= 5 && orientation <= 8;
}

std::int32_t TurnedColumnOfRow(int orientation, std::int32_t r, std::int32_t height) {
    return SwapsSides(orientation) && kMappings[orientation].yFromEnd ? height - 1 - r : r;
}

bool FlipsRows(int orientation) {
    return orientation == 3 || orientation == 4;
}

bool MirrorsRows(int orientation) {
    return orientation == 2 || orientation == 3;
}

void TurnPixels(int orientation, const PixelBlock& from, const PixelBlock& to, int bytesPerPixel) {
    const bool swaps = SwapsSides(orientation);
    if (orientation < 0 || orientation > 8 || from.width < 1 || from.height < 1 ||
        to.width != (swaps ? from.height : from.width) ||
        to.height != (swaps ? from.width : from.height))
        return;
    const Walk walk = WalkOf(orientation, from, bytesPerPixel);
    if (bytesPerPixel == 1)
        TurnAll<1>(walk, to);
    else if (bytesPerPixel == 3)
        TurnAll<3>(walk, to);
    else if (bytesPerPixel == 4)
        TurnAll<4>(walk, to);
}

void MirrorRow(std::uint8_t* row, std::int32_t width, int bytesPerPixel) {
    if (width < 2)
        return;
    if (bytesPerPixel == 1)
        MirrorPixels<1>(row, width);
    else if (bytesPerPixel == 3)
        MirrorPixels<3>(row, width);
    else if (bytesPerPixel == 4)
        MirrorPixels<4>(row, width);
}
