#include "platform/gdi/gdi_pixels.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform::gdi {

namespace {

constexpr DWORD kMasks555[3] = {0x7C00, 0x03E0, 0x001F};
constexpr DWORD kMasks888[3] = {0xFF0000, 0x00FF00, 0x0000FF};

// The surface's own masks count only when bitfields is set; a plain 16-bit surface is read as five
// bits per channel with the top bit ignored.
const DWORD* MasksOf(const Surface& s) {
    if (s.bitfields)
        return s.masks;
    return s.bitsPerPixel == 16 ? kMasks555 : kMasks888;
}

// One colour channel held in a bit mask of a 16- or 32-bit pixel.
struct Channel {
    int shift = 0;
    std::uint64_t max = 0;

    explicit Channel(DWORD mask) {
        // A missing channel keeps max at 0, the mark Expand and Pack test before they shift or
        // divide.
        if (mask == 0)
            return;
        shift = std::countr_zero(mask);
        max = std::uint64_t{mask} >> shift; // a mask with holes reads approximately
    }
    std::uint32_t Expand(std::uint32_t pixel) const {
        if (max == 0)
            return 0;
        const std::uint64_t v = (pixel >> shift) & max;
        // Adding half the divisor rounds to nearest: with max 31, a field of 16 gives (4080 + 15)
        // / 31 = 132. The product is 64-bit because a full-width mask makes max 2^32 - 1.
        return static_cast<std::uint32_t>((v * 255 + max / 2) / max);
    }
    std::uint32_t Pack(std::uint32_t c8) const {
        if (max == 0)
            return 0;
        // The reverse scaling, also rounded: 132 with max 31 gives (4092 + 127) / 255 = 16 again.
        return static_cast<std::uint32_t>(((c8 * max + 127) / 255) << shift);
    }
};

struct Channels {
    Channel r, g, b;
    explicit Channels(const DWORD* m) : r(m[0]), g(m[1]), b(m[2]) {}

    // The colour 0x00RRGGBB of a pixel, and the pixel of a colour.
    std::uint32_t Expand(std::uint32_t pixel) const {
        return (r.Expand(pixel) << 16) | (g.Expand(pixel) << 8) | b.Expand(pixel);
    }
    std::uint32_t Pack(std::uint32_t rgb) const {
        return r.Pack((rgb >> 16) & 0xFF) | g.Pack((rgb >> 8) & 0xFF) | b.Pack(rgb & 0xFF);
    }
};

// Where pixel x of a 1- or 4-bit row lies: the byte that holds it and the shift of its bits
// there, the leftmost pixel in the high bits.
struct PackedPixels {
    int bits;
    unsigned mask;

    explicit PackedPixels(int bitsPerPixel) : bits(bitsPerPixel), mask((1u << bitsPerPixel) - 1) {}
    // With 4 bits, pixel 5 lies in byte 2 at shift 8 - 4 * 2 = 0; with 1 bit, pixel 10 lies in
    // byte 1 at shift 8 - 3 = 5.
    int ByteOf(int x) const { return x / (8 / bits); }
    int ShiftOf(int x) const { return 8 - bits * (x % (8 / bits) + 1); }
};

std::uint32_t TableColor(const Surface& s, unsigned index) {
    // A stored index can exceed a short colour table; it then reads as black instead of reaching
    // past the end.
    if (static_cast<int>(index) >= s.colorCount)
        return 0;
    return QuadToRgb(s.colors[index]);
}

void ReadIndexed(const Surface& s, const std::uint8_t* row, int x, int count, std::uint32_t* out) {
    const PackedPixels packed(s.bitsPerPixel);
    for (int i = 0; i < count; ++i) {
        const int px = x + i;
        out[i] = TableColor(s, (row[packed.ByteOf(px)] >> packed.ShiftOf(px)) & packed.mask);
    }
}

void ReadMasked16(const Surface& s, const std::uint8_t* row, int x, int count, std::uint32_t* out) {
    const Channels ch(MasksOf(s));
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* p = row + 2 * (x + i);
        out[i] = ch.Expand(p[0] | (std::uint32_t{p[1]} << 8));
    }
}

void ReadMasked32(const Surface& s, const std::uint8_t* row, int x, int count, std::uint32_t* out) {
    // ReadRow comes here only when bitfields is set, so the surface's masks apply without asking
    // MasksOf.
    const Channels ch(s.masks);
    for (int i = 0; i < count; ++i) {
        std::uint32_t v;
        // Copying the bytes avoids any demand on the row's alignment.
        std::memcpy(&v, row + 4 * (x + i), 4);
        out[i] = ch.Expand(v);
    }
}

} // namespace

void ReadRow(const Surface& s, int x, int y, int count, std::uint32_t* out) {
    const std::uint8_t* row = s.Row(y);
    switch (s.bitsPerPixel) {
    case 1:
    case 4:
        ReadIndexed(s, row, x, count, out);
        return;
    case 8:
        for (int i = 0; i < count; ++i)
            out[i] = TableColor(s, row[x + i]);
        return;
    case 16:
        ReadMasked16(s, row, x, count, out);
        return;
    case 24:
        for (int i = 0; i < count; ++i) {
            const std::uint8_t* p = row + 3 * (x + i);
            out[i] = (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
        }
        return;
    // Handled as four bytes per pixel; without bitfields the top byte is not colour and is masked
    // off.
    default:
        if (s.bitfields) {
            ReadMasked32(s, row, x, count, out);
            return;
        }
        for (int i = 0; i < count; ++i) {
            std::uint32_t v;
            std::memcpy(&v, row + 4 * (x + i), 4);
            out[i] = v & 0xFFFFFF;
        }
    }
}

RowWriter::RowWriter(const Surface& s) : surface_(s), matcher_(s.colors, s.colorCount, s.usable) {}

void RowWriter::Write(int x, int y, int count, const std::uint32_t* in) {
    const Surface& s = surface_;
    std::uint8_t* row = s.Row(y);
    switch (s.bitsPerPixel) {
    case 1:
    case 4: {
        const PackedPixels packed(s.bitsPerPixel);
        for (int i = 0; i < count; ++i) {
            const int px = x + i;
            const int shift = packed.ShiftOf(px);
            std::uint8_t& byte = row[packed.ByteOf(px)];
            const unsigned index = matcher_.Nearest(in[i]) & packed.mask;
            // Clears only this pixel's bits before setting them, so its neighbours in the byte
            // survive: index 3 at shift 4 turns 0xAB into 0x3B.
            byte = static_cast<std::uint8_t>((byte & ~(packed.mask << shift)) | (index << shift));
        }
        return;
    }
    case 8:
        for (int i = 0; i < count; ++i)
            row[x + i] = matcher_.Nearest(in[i]);
        return;
    case 16: {
        const Channels ch(MasksOf(s));
        for (int i = 0; i < count; ++i) {
            const std::uint32_t v = ch.Pack(in[i]);
            row[2 * (x + i)] = static_cast<std::uint8_t>(v);
            row[2 * (x + i) + 1] = static_cast<std::uint8_t>(v >> 8);
        }
        return;
    }
    case 24:
        for (int i = 0; i < count; ++i) {
            std::uint8_t* p = row + 3 * (x + i);
            p[0] = static_cast<std::uint8_t>(in[i]);
            p[1] = static_cast<std::uint8_t>(in[i] >> 8);
            p[2] = static_cast<std::uint8_t>(in[i] >> 16);
        }
        return;
    default:
        if (s.bitfields) {
            const Channels ch(s.masks);
            for (int i = 0; i < count; ++i) {
                const std::uint32_t v = ch.Pack(in[i]);
                std::memcpy(row + 4 * (x + i), &v, 4);
            }
            return;
        }
        for (int i = 0; i < count; ++i) {
            const std::uint32_t v = in[i] & 0xFFFFFF;
            std::memcpy(row + 4 * (x + i), &v, 4);
        }
    }
}

void RowWriter::Fill(int x, int y, int count, std::uint32_t rgb) {
    if (surface_.bitsPerPixel == 32 && !surface_.bitfields) {
        const std::uint32_t v = rgb & 0xFFFFFF;
        std::uint8_t* p = surface_.Row(y) + 4 * static_cast<std::ptrdiff_t>(x);
        for (int i = 0; i < count; ++i)
            std::memcpy(p + 4 * i, &v, 4);
        return;
    }
    if (surface_.bitsPerPixel == 8) {
        // One match serves the whole run. The count must not be negative, since the cast would
        // make it a huge size.
        std::memset(surface_.Row(y) + x, matcher_.Nearest(rgb), static_cast<std::size_t>(count));
        return;
    }
    constexpr int kChunk = 256;
    std::uint32_t run[kChunk];
    std::fill(run, run + kChunk, rgb);
    // The last chunk is cut to what remains: 600 pixels go out as 256, 256 and 88. A count of zero
    // writes nothing.
    for (int done = 0; done < count; done += kChunk)
        Write(x + done, y, std::min(kChunk, count - done), run);
}

} // namespace platform::gdi
