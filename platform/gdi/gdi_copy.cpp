/*
 * Copies pixel blocks by choosing the cheapest conversion the two formats allow. ClipCopy first
 * cuts a request down to what both bounds hold, and CopyPixels then picks a row routine and trusts
 * the coordinates it is given. The row routines go through ForRows, which settles the row order
 * for overlapping copies. Pairs of formats without a routine of their own are decoded to RGB and
 * encoded again, one row at a time.
 */
#include "platform/gdi/gdi_copy.h"

#include "platform/gdi/gdi_color_match.h"
#include "platform/gdi/gdi_pixels.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::gdi {

namespace {

// The fast paths write blue, green, red and a zero byte directly, which fits a 32-bit surface only
// when it has no masks of its own.
bool PlainRgb32(const Surface& s) {
    return s.bitsPerPixel == 32 && !s.bitfields;
}

// Equal pointers and counts settle it cheaply; otherwise the entries are compared. Two empty
// tables match without their pointers being read.
bool SameTable(const Surface& a, const Surface& b) {
    if (a.colors == b.colors && a.colorCount == b.colorCount)
        return true;
    return a.colorCount == b.colorCount &&
           (a.colorCount == 0 ||
            std::memcmp(a.colors, b.colors, sizeof(RGBQUAD) * a.colorCount) == 0);
}

bool SameMasks(const Surface& a, const Surface& b) {
    if (a.bitfields != b.bitfields)
        return false;
    // Masks count only when both surfaces use them. A plain surface and one with masks are treated
    // as different even if the masks describe the same layout, which costs speed but not
    // correctness.
    return !a.bitfields || std::memcmp(a.masks, b.masks, sizeof a.masks) == 0;
}

// Bytes can be copied as they are.
bool SameLayout(const Surface& a, const Surface& b) {
    // Below 8 bits several pixels share a byte, so a block's start may not fall on a byte boundary
    // and bytes cannot simply be moved.
    if (a.bitsPerPixel != b.bitsPerPixel || a.bitsPerPixel < 8)
        return false;
    if (a.bitsPerPixel == 8)
        return SameTable(a, b);
    return SameMasks(a, b);
}

// Visits rows in an order that is safe when src and dst are one surface.
template <typename F>
void ForRows(const Surface& src, int sy, const Surface& dst, int dy, int height, F&& copyRow) {
    // An equal top pointer marks a copy within one surface. Moving three rows from 0 to 1 must go
    // 2, 1, 0; going forwards would overwrite row 1 before it was read. Overlap inside a row is
    // left to copyRow.
    const bool backwards = src.top == dst.top && dy > sy;
    for (int i = 0; i < height; ++i) {
        const int row = backwards ? height - 1 - i : i;
        copyRow(sy + row, dy + row);
    }
}

// Has 256 entries whatever the table's size, so any pixel byte is a valid index; bytes beyond the
// table read as 0, black.
std::vector<std::uint32_t> TableRgb(const Surface& s) {
    std::vector<std::uint32_t> lut(256, 0);
    for (int i = 0; i < s.colorCount && i < 256; ++i)
        lut[static_cast<std::size_t>(i)] = QuadToRgb(s.colors[i]);
    return lut;
}

void CopyBytes(const Surface& src, int sx, int sy, const Surface& dst, int dx, int dy, int width,
               int height) {
    const std::size_t bytes = static_cast<std::size_t>(src.bitsPerPixel / 8);
    const std::size_t length = bytes * static_cast<std::size_t>(width);
    ForRows(src, sy, dst, dy, height, [&](int s, int d) {
        // memmove, because within one surface the source and destination spans of a row can
        // overlap.
        std::memmove(dst.Row(d) + bytes * dx, src.Row(s) + bytes * sx, length);
    });
}

void Copy8To32(const Surface& src, int sx, int sy, const Surface& dst, int dx, int dy, int width,
               int height) {
    const std::vector<std::uint32_t> lut = TableRgb(src);
    ForRows(src, sy, dst, dy, height, [&](int s, int d) {
        const std::uint8_t* in = src.Row(s) + sx;
        std::uint8_t* out = dst.Row(d) + 4 * static_cast<std::ptrdiff_t>(dx);
        for (int i = 0; i < width; ++i)
            std::memcpy(out + 4 * i, &lut[in[i]], 4);
    });
}

void Copy8To8(const Surface& src, int sx, int sy, const Surface& dst, int dx, int dy, int width,
              int height) {
    // Matches each of the 256 possible bytes once instead of each pixel. That stays under the
    // matcher's limit for direct searches, so its cache is never allocated here.
    const std::vector<std::uint32_t> lut = TableRgb(src);
    ColorMatcher matcher(dst.colors, dst.colorCount, dst.usable);
    std::uint8_t translate[256];
    for (int i = 0; i < 256; ++i)
        translate[i] = matcher.Nearest(lut[static_cast<std::size_t>(i)]);
    ForRows(src, sy, dst, dy, height, [&](int s, int d) {
        const std::uint8_t* in = src.Row(s) + sx;
        std::uint8_t* out = dst.Row(d) + dx;
        for (int i = 0; i < width; ++i)
            out[i] = translate[in[i]];
    });
}

void Copy24To32(const Surface& src, int sx, int sy, const Surface& dst, int dx, int dy, int width,
                int height) {
    ForRows(src, sy, dst, dy, height, [&](int s, int d) {
        const std::uint8_t* in = src.Row(s) + 3 * static_cast<std::ptrdiff_t>(sx);
        std::uint8_t* out = dst.Row(d) + 4 * static_cast<std::ptrdiff_t>(dx);
        for (int i = 0; i < width; ++i, in += 3, out += 4) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            // The source has no fourth byte, so it is cleared rather than left with what the
            // destination held.
            out[3] = 0;
        }
    });
}

void CopyThroughRgb(const Surface& src, int sx, int sy, const Surface& dst, int dx, int dy,
                    int width, int height) {
    RowWriter writer(dst);
    // A whole row is decoded into this buffer before any of it is written, so overlap inside a row
    // does no harm.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
    ForRows(src, sy, dst, dy, height, [&](int s, int d) {
        ReadRow(src, sx, s, width, row.data());
        writer.Write(dx, d, width, row.data());
    });
}

// The range [lo, hi) of offsets from 0 to length that keeps both starts inside their bounds.
bool ClipAxis(long long srcStart, long long srcLow, long long srcHigh, long long dstStart,
              long long dstLow, long long dstHigh, long long length, long long* lo, long long* hi) {
    *lo = std::max({0LL, srcLow - srcStart, dstLow - dstStart});
    *hi = std::min({length, srcHigh - srcStart, dstHigh - dstStart});
    // With a source start of -2 in [0, 10), a destination start of 5 in [0, 8) and length 6, lo is
    // max(0, 2, -5) = 2 and hi is min(6, 12, 3) = 3, so one pixel is left. A negative length gives
    // an empty range.
    return *lo < *hi;
}

} // namespace

bool ClipCopy(const RECT& srcBounds, long long sx, long long sy, const RECT& dstBounds,
              long long dx, long long dy, long long width, long long height, CopyBlock* out) {
    long long x0, x1, y0, y1;
    // Each axis yields one offset range that is added to both starts, so a source pixel keeps its
    // destination partner after clipping. When either axis is empty, out is left untouched.
    if (!ClipAxis(sx, srcBounds.left, srcBounds.right, dx, dstBounds.left, dstBounds.right, width,
                  &x0, &x1) ||
        !ClipAxis(sy, srcBounds.top, srcBounds.bottom, dy, dstBounds.top, dstBounds.bottom, height,
                  &y0, &y1))
        return false;
    *out =
        CopyBlock{static_cast<int>(sx + x0), static_cast<int>(sy + y0), static_cast<int>(dx + x0),
                  static_cast<int>(dy + y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    return true;
}

void CopyPixels(const Surface& src, int sx, int sy, const Surface& dst, int dx, int dy, int width,
                int height) {
    if (width <= 0 || height <= 0)
        return;
    // This test must come first: it takes 8-bit pairs with equal tables, leaving Copy8To8 only
    // those that need translating.
    if (SameLayout(src, dst))
        CopyBytes(src, sx, sy, dst, dx, dy, width, height);
    else if (src.bitsPerPixel == 8 && PlainRgb32(dst))
        Copy8To32(src, sx, sy, dst, dx, dy, width, height);
    else if (src.bitsPerPixel == 8 && dst.bitsPerPixel == 8)
        Copy8To8(src, sx, sy, dst, dx, dy, width, height);
    else if (src.bitsPerPixel == 24 && PlainRgb32(dst))
        Copy24To32(src, sx, sy, dst, dx, dy, width, height);
    else
        CopyThroughRgb(src, sx, sy, dst, dx, dy, width, height);
}

} // namespace platform::gdi
