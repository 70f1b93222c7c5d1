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

// Picture rows [from, end) of plain rows stored from base, read from where they lie in the
// file: one piece for a bottom-up file, whose memory is in the file's order, else row by row.
// The rows the file does not reach stay as they are.
void ReadPlainRows(ByteSource& file, std::uint64_t base, bool topDown, PictureTarget& target,
                   std::int32_t from, std::int32_t end) {
    const std::span<std::uint8_t> all = target.Pixels();
    const std::size_t stride = target.Row(0).size();
    if (stride == 0 || from >= end)
        return;
    const std::size_t rows = all.size() / stride;
    const std::size_t offset =
        topDown ? static_cast<std::size_t>(from) : rows - static_cast<std::size_t>(end);
    if (!file.SeekTo(base + std::uint64_t{offset} * stride))
        return;
    if (!topDown) {
        file.Read(all.data() + offset * stride, stride * static_cast<std::size_t>(end - from));
        return;
    }
    for (std::int32_t r = from; r < end; ++r) {
        const std::span<std::uint8_t> row = target.Row(r);
        if (file.Read(row.data(), row.size()) < row.size())
            return;
    }
}

std::int32_t PictureRows(PictureTarget& target) {
    const std::size_t stride = target.Row(0).size();
    return stride == 0 ? 0 : static_cast<std::int32_t>(target.Pixels().size() / stride);
}

} // namespace

// The rows in view first, shown as soon as they are read, then those above and below them:
// the first paint of a large picture waits for its rows in view only.
void ReadPlainPixels(ByteSource& file, const BmpLayout& l, PictureTarget& target) {
    const std::int32_t rows = PictureRows(target);
    const PictureTarget::RowBand asked = target.RowsInView();
    const std::int64_t askedEnd = std::int64_t{asked.first} + asked.count;
    const std::int32_t first = std::clamp(asked.first, 0, rows);
    const auto end = static_cast<std::int32_t>(std::clamp<std::int64_t>(askedEnd, first, rows));
    const PictureTarget::RowBand view{first, end - first};
    if (view.count == 0 || view.count == rows) {
        ReadPlainRows(file, l.pixelsAt, l.topDown, target, 0, rows);
        return;
    }
    ReadPlainRows(file, l.pixelsAt, l.topDown, target, view.first, end);
    target.RowsRead(view);
    ReadPlainRows(file, l.pixelsAt, l.topDown, target, 0, view.first);
    ReadPlainRows(file, l.pixelsAt, l.topDown, target, end, rows);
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
