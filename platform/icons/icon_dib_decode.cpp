/*
 * Turns a DIB icon image into 0xAARRGGBB pixels, top row first. DecodeDibIcon has Locate check the
 * header and the extent of the table and pixels, then DecodeColors fills in the colours, and
 * ApplyMask sets the transparency last where it is needed. PixelAt indexes rows without checks of
 * its own and relies on Locate having succeeded. The caller's output is written only on success.
 */
#include "platform/icons/icon_dib_decode.h"

#include "platform/icons/icon_dib_header.h"

#include <algorithm>

namespace platform::icon {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;

// Rows are padded to four bytes.
std::uint64_t RowBytes(int width, int bits) {
    // Three pixels of 24 bits are 72 bits: (72 + 31) / 32 * 4 = 12 bytes, of which 9 hold colour.
    return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bits) + 31) / 32 * 4;
}

std::uint32_t Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
}

std::uint8_t Expand5(unsigned v) {
    // Repeating the top three bits at the bottom spreads 0..31 over the full 0..255: 31 gives 248
    // | 7 = 255 and 16 gives 128 | 4 = 132.
    return static_cast<std::uint8_t>((v << 3) | (v >> 2));
}

struct Layout {
    DibIconHeader header;
    checked::Bytes table;  // colours.size() * 4 bytes of B, G, R, reserved
    checked::Bytes pixels; // bottom row first
    std::uint64_t stride = 0;
    // Counted from the start of the image, not of the pixels.
    std::uint64_t maskOffset = 0;
};

bool Locate(checked::Bytes image, Layout* out) {
    if (!ReadDibIconHeader(image, &out->header))
        return false;
    const DibIconHeader& h = out->header;
    const std::uint64_t tableBytes = std::uint64_t{h.colors} * 4;
    const std::uint64_t pixelsAt = std::uint64_t{h.headerSize} + tableBytes;
    out->stride = RowBytes(h.width, h.bits);
    const std::uint64_t pixelBytes = out->stride * static_cast<std::uint64_t>(h.height);
    // The mask's extent is left to ApplyMask, since a 32-bit image with its own alpha may come
    // without one.
    if (!checked::Holds(image, h.headerSize, tableBytes) ||
        !checked::Holds(image, pixelsAt, pixelBytes))
        return false;
    out->table = checked::Slice(image, h.headerSize, tableBytes);
    out->pixels = checked::Slice(image, pixelsAt, pixelBytes);
    out->maskOffset = pixelsAt + pixelBytes;
    return true;
}

std::uint32_t Indexed(const Layout& layout, unsigned index) {
    // A table may be shorter than the depth allows: with 10 colours at 4 bits, indices 10 to 15
    // have no entry to read.
    if (index >= layout.header.colors)
        return kOpaque;
    const std::size_t at = static_cast<std::size_t>(index) * 4;
    return kOpaque | Rgb(layout.table[at + 2], layout.table[at + 1], layout.table[at]);
}

// Pixel x of a row, opaque except for the 32-bit format's own alpha.
std::uint32_t PixelAt(const Layout& layout, const std::uint8_t* row, int x) {
    const std::size_t ux = static_cast<std::size_t>(x);
    switch (layout.header.bits) {
    case 1:
        // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
        return Indexed(layout, (row[ux / 8] >> (7 - ux % 8)) & 1);
    case 4:
        // Even pixels sit in the high half of the byte.
        return Indexed(layout, (row[ux / 2] >> (ux % 2 == 0 ? 4 : 0)) & 0xF);
    case 8:
        return Indexed(layout, row[ux]);
    case 16: {
        const unsigned v = row[ux * 2] | (row[ux * 2 + 1] << 8);
        return kOpaque | Rgb(Expand5((v >> 10) & 31), Expand5((v >> 5) & 31), Expand5(v & 31));
    }
    case 24:
        return kOpaque | Rgb(row[ux * 3 + 2], row[ux * 3 + 1], row[ux * 3]);
    default:
        return (static_cast<std::uint32_t>(row[ux * 4 + 3]) << 24) |
               Rgb(row[ux * 4 + 2], row[ux * 4 + 1], row[ux * 4]);
    }
}

void DecodeColors(const Layout& layout, IconPixels* out) {
    const int width = layout.header.width, height = layout.header.height;
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom first, so output row 0 comes from stored row height - 1.
        const std::uint8_t* row =
            layout.pixels.data() + static_cast<std::size_t>(height - 1 - y) * layout.stride;
        std::uint32_t* dst = out->argb.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            dst[x] = PixelAt(layout, row, x);
    }
}

// A 32-bit image whose alpha bytes are all zero would be wholly invisible, so it counts as having
// no alpha and goes through the mask.
bool HasAlpha(const IconPixels& pixels) {
    return std::any_of(pixels.argb.begin(), pixels.argb.end(),
                       [](std::uint32_t p) { return (p >> 24) != 0; });
}

// Opaque where the mask bit is clear, fully transparent (0) where it is set.
bool ApplyMask(checked::Bytes image, const Layout& layout, IconPixels* out) {
    const int width = layout.header.width, height = layout.header.height;
    const std::uint64_t stride = RowBytes(width, 1);
    const checked::Bytes mask =
        checked::Slice(image, layout.maskOffset, stride * static_cast<std::uint64_t>(height));
    // Width and height are at least 1, so a mask that is present has bytes and an empty slice
    // means it is missing.
    if (mask.empty())
        return false;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = mask.data() + static_cast<std::size_t>(height - 1 - y) * stride;
        std::uint32_t* dst = out->argb.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const bool transparent = (row[x / 8] >> (7 - x % 8)) & 1;
            // The alpha is forced on because a 32-bit image that gets here has zero alpha in every
            // pixel.
            dst[x] = transparent ? 0 : dst[x] | kOpaque;
        }
    }
    return true;
}

} // namespace

bool DecodeDibIcon(checked::Bytes image, IconPixels* out) {
    Layout layout;
    if (!Locate(image, &layout))
        return false;
    IconPixels pixels;
    pixels.width = layout.header.width;
    pixels.height = layout.header.height;
    pixels.argb.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    DecodeColors(layout, &pixels);
    if (layout.header.bits != 32 || !HasAlpha(pixels))
        if (!ApplyMask(image, layout, &pixels))
            return false;
    *out = std::move(pixels);
    return true;
}

} // namespace platform::icon
