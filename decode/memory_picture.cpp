/*
 * Keeps one picture bottom-up in zeroed heap memory and hands out its rows by number from the top.
 * Begin must succeed before Palette or Row has an effect, and a failed Begin leaves no pixels.
 */
#include "decode/memory_picture.h"

#include "decode/surface/surface_bitmap.h"

bool MemoryPicture::Begin(const BITMAPINFOHEADER& header) {
    header_ = {};
    stride_ = size_ = 0;
    pixels_.reset();
    // Widened first, since the lowest 32-bit height has no positive counterpart in 32 bits.
    const std::int64_t rows = std::abs(static_cast<std::int64_t>(header.biHeight));
    if (!SurfaceSizeAllowed(header.biWidth, rows, header.biBitCount))
        return false;
    const auto stride = static_cast<std::size_t>(SurfaceStride(header.biWidth, header.biBitCount));
    pixels_.reset(static_cast<std::uint8_t*>(std::calloc(static_cast<std::size_t>(rows), stride)));
    if (!pixels_)
        return false;
    header_ = header;
    header_.biHeight = static_cast<LONG>(rows);
    stride_ = stride;
    size_ = stride * static_cast<std::size_t>(rows);
    return true;
}

void MemoryPicture::Palette(const std::uint8_t* rgb, int count) {
    if (stride_ != 0 && count > 0)
        colours_.assign(rgb, rgb + 3 * static_cast<std::size_t>(count));
}

std::span<std::uint8_t> MemoryPicture::Row(std::int32_t r) {
    if (r < 0 || r >= header_.biHeight)
        return {};
    // With three rows, row 0 starts two strides in.
    const auto fromBottom = static_cast<std::size_t>(header_.biHeight - 1 - r);
    return {pixels_.get() + stride_ * fromBottom, stride_};
}
