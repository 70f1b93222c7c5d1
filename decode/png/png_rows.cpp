/*
 * Turns a decoded scanline into picture pixels in up to three steps: samples are brought to one
 * byte each, colours are converted to the 24-bit order, and the pixels of an interlaced pass are
 * spread to their columns. Put drives these steps and skips those a scanline does not need. The
 * buffers widened_ and passRow_ are reused from call to call, so one object serves one scanline at
 * a time.
 */
#include "decode/png/png_rows.h"

#include "decode/library_rows.h"

#include <cstring>

namespace {

// Adam7: the first column and the column step of each pass.
constexpr std::uint32_t kFirstColumn[7] = {0, 4, 0, 2, 0, 1, 0};
constexpr std::uint32_t kColumnStep[7] = {8, 8, 4, 4, 2, 2, 1};

// A 16-bit sample rounded to 8 bits.
std::uint8_t Rounded(const std::uint8_t* sample) {
    // Copied out because a byte pointer need not be aligned for a 16-bit read.
    std::uint16_t value = 0;
    std::memcpy(&value, sample, sizeof value);
    // Adding half the divisor rounds to nearest: 128 gives 0 and 129 gives 1. The largest product,
    // 65535 * 255, still fits in 32 bits.
    return static_cast<std::uint8_t>((value * 255u + 32767u) / 65535u);
}

} // namespace

PngRows::PngRows(PngSamples samples, int bitDepth, std::uint32_t width, bool interlaced)
    : samples_(samples), bitDepth_(bitDepth), width_(width), interlaced_(interlaced) {
    // Sized for a whole row, so a pass, which never has more pixels, fits too; Widened writes
    // without checking.
    if (samples == PngSamples::Rgba16)
        widened_.resize(std::size_t{4} * width);
    else if (samples == PngSamples::Indices && bitDepth < 8)
        widened_.resize(width);
    // Indices need no colour conversion, so their passes are scattered straight from the samples.
    if (interlaced && samples != PngSamples::Indices)
        passRow_.Begin(static_cast<std::int32_t>(width), 1, 24);
}

std::size_t PngRows::ScanlineBytes() const {
    switch (samples_) {
    case PngSamples::Indices:
        // Packed indices round up to whole bytes: 10 pixels of 2 bits are 20 bits and take 3
        // bytes.
        return (std::size_t{width_} * static_cast<std::size_t>(bitDepth_) + 7) / 8;
    case PngSamples::Rgb8:
        return std::size_t{3} * width_;
    case PngSamples::Rgba8:
        return std::size_t{4} * width_;
    case PngSamples::Rgba16:
        return std::size_t{8} * width_;
    }
    return 0;
}

PngRows::Columns PngRows::ColumnsOf(int pass) const {
    // A pass outside the tables counts as a whole row, so step is at least 1 where Put divides by
    // it.
    if (!interlaced_ || pass < 0 || pass > 6)
        return {0, 1};
    return {kFirstColumn[pass], kColumnStep[pass]};
}

// Returns either scanline itself or widened_, whose contents last until the next call.
const std::uint8_t* PngRows::Widened(const std::uint8_t* scanline, std::uint32_t pixels) {
    if (samples_ == PngSamples::Rgba16) {
        for (std::size_t i = 0; i < std::size_t{4} * pixels; ++i)
            widened_[i] = Rounded(scanline + 2 * i);
        return widened_.data();
    }
    if (samples_ != PngSamples::Indices || bitDepth_ >= 8)
        return scanline;
    const auto depth = static_cast<std::uint32_t>(bitDepth_);
    const std::uint32_t mask = (1u << depth) - 1;
    for (std::uint32_t x = 0; x < pixels; ++x) {
        const std::uint32_t bit = x * depth;
        // The leftmost pixel sits in the highest bits: at depth 2, pixel 5 starts at bit 10, so it
        // is byte 1 shifted right by 4.
        const std::uint32_t shift = 8 - depth - bit % 8;
        widened_[x] = static_cast<std::uint8_t>(scanline[bit / 8] >> shift & mask);
    }
    return widened_.data();
}

void PngRows::Scatter(std::span<std::uint8_t> row, const std::uint8_t* pixels, std::uint32_t count,
                      Columns columns, std::size_t pixelBytes) const {
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::size_t at =
            (std::size_t{columns.first} + std::size_t{k} * columns.step) * pixelBytes;
        // Columns only grow, so the first pixel past the row's end finishes the work; an empty row
        // takes none.
        if (at + pixelBytes > row.size())
            return;
        std::memcpy(row.data() + at, pixels + std::size_t{k} * pixelBytes, pixelBytes);
    }
}

void PngRows::Put(PictureTarget& target, std::int32_t r, int pass, const std::uint8_t* scanline) {
    const Columns columns = ColumnsOf(pass);
    // Rounds up the columns left from the first: width 10 in pass 3 gives (8 + 3) / 4 = 2, columns
    // 2 and 6. Without the test, a picture narrower than the first column would wrap the unsigned
    // subtraction.
    const std::uint32_t pixels =
        columns.first >= width_ ? 0 : (width_ - columns.first + columns.step - 1) / columns.step;
    const std::uint8_t* samples = Widened(scanline, pixels);
    const auto width = static_cast<std::int32_t>(pixels);
    if (samples_ == PngSamples::Indices) {
        if (columns.step == 1)
            target.Put(r, {samples, pixels});
        else
            Scatter(target.Row(r), samples, pixels, columns, 1);
        return;
    }
    // The row converters are given no column step, so a pass with gaps is converted side by side
    // in passRow_ first. Adam7's last pass has step 1 and goes directly to the target.
    PictureTarget& to = columns.step == 1 ? target : static_cast<PictureTarget&>(passRow_);
    const std::int32_t toRow = columns.step == 1 ? r : 0;
    if (samples_ == PngSamples::Rgb8)
        PutRgbRow(to, toRow, samples, width);
    else
        PutRgbaRow(to, toRow, samples, width);
    if (columns.step == 1)
        return;
    const std::span<std::uint8_t> converted = passRow_.Row(0);
    // passRow_ may have failed to get its memory; its row is then too short and the pass is
    // dropped.
    if (converted.size() >= std::size_t{3} * pixels)
        Scatter(target.Row(r), converted.data(), pixels, columns, 3);
}
