#include "decode/bmp/bmp_pixels.h"

#include "decode/surface/surface_bitmap.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace {

// One file row; at most 65535 pixels of 32 bits.
std::vector<std::uint8_t> fileRow;

// One colour channel of a bit-field pixel, scaled to 8 bits with rounding, so that the
// channel's largest value is 255 whatever its width.
struct ChannelScale {
    int shift = 0;
    std::uint64_t max = 0;
    std::vector<std::uint8_t> table; // value to 8 bits, for channels up to 16 bits wide

    void Set(std::uint32_t mask) {
        shift = mask ? std::countr_zero(mask) : 0;
        max = mask >> shift;
        table.clear();
        if (max > 0xFFFF)
            return;
        table.resize(max + 1);
        for (std::uint64_t v = 0; v <= max; ++v)
            table[v] = Scaled(v);
    }
    std::uint8_t Scaled(std::uint64_t v) const {
        return max == 0 ? 0 : static_cast<std::uint8_t>((v * 255 + max / 2) / max);
    }
    std::uint8_t Of(std::uint32_t pixel) const {
        const std::uint64_t v = (pixel >> shift) & max;
        return table.empty() ? Scaled(v) : table[v];
    }
};

ChannelScale channels[3]; // red, green, blue

void WidenTwoBit(const std::uint8_t* in, std::span<std::uint8_t> out, std::int32_t width) {
    for (std::int32_t x = 0; x < width; ++x)
        out[x] = (in[x / 4] >> (6 - 2 * (x % 4))) & 3;
}

void ScaleBitFields(const std::uint8_t* in, int bits, std::span<std::uint8_t> out,
                    std::int32_t width) {
    for (std::int32_t x = 0; x < width; ++x) {
        std::uint32_t pixel = 0;
        if (bits == 16)
            pixel = in[2 * x] | (std::uint32_t{in[2 * x + 1]} << 8);
        else
            std::memcpy(&pixel, in + 4 * x, 4);
        std::uint8_t* bgr = out.data() + 3 * x;
        bgr[0] = channels[2].Of(pixel);
        bgr[1] = channels[1].Of(pixel);
        bgr[2] = channels[0].Of(pixel);
    }
}

} // namespace

void ReadPlainPixels(ByteSource& file, const BmpLayout& l, PictureTarget& target) {
    if (!l.topDown) {
        const std::span<std::uint8_t> all = target.Pixels();
        file.Read(all.data(), all.size());
        return;
    }
    for (std::int32_t r = 0;; ++r) {
        const std::span<std::uint8_t> row = target.Row(r);
        if (row.empty() || file.Read(row.data(), row.size()) < row.size())
            return;
    }
}

void ReadConvertedPixels(ByteSource& file, const BmpLayout& l, PictureTarget& target) {
    const std::int32_t width = l.surface.biWidth;
    fileRow.assign(static_cast<std::size_t>(SurfaceStride(width, l.fileBits)), 0);
    for (int i = 0; i < 3; ++i)
        channels[i].Set(l.masks[i]);
    for (std::int64_t y = 0; y < l.rows; ++y) {
        const std::size_t got = file.Read(fileRow.data(), fileRow.size());
        if (got == 0)
            return;
        std::fill(fileRow.begin() + static_cast<std::ptrdiff_t>(got), fileRow.end(), 0);
        const std::span<std::uint8_t> out = target.Row(l.PictureRow(y));
        if (out.empty())
            return;
        if (l.pixels == BmpPixels::TwoBit)
            WidenTwoBit(fileRow.data(), out, width);
        else
            ScaleBitFields(fileRow.data(), l.fileBits, out, width);
        if (got < fileRow.size())
            return;
    }
}
