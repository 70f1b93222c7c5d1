/*
 * Makes a 24-bit DIB section in Begin, lends its memory by row or whole to be filled, and gives it
 * away in Take. Begin drops the earlier picture first, so after a refusal Row and Pixels return
 * empty spans.
 */
#include "decode/bitmap_picture.h"

#include "decode/surface/surface_bitmap.h"

#include <utility>

bool BitmapPicture::Begin(const BITMAPINFOHEADER& header) {
    DiscardDecodedPicture(picture_);
    stride_ = 0;
    const std::int32_t width = header.biWidth;
    const std::int32_t height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    if (header.biBitCount != 24 || !SurfaceSizeAllowed(width, height, 24))
        return false;
    const std::uint64_t stride = SurfaceStride(width, 24);
    if (!admit_(stride * static_cast<std::uint64_t>(height)))
        return false;
    const BITMAPINFO info = TrueColourLayout(width, height);
    void* bits = nullptr;
    picture_.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!picture_.bitmap)
        return false;
    picture_.bits = static_cast<std::uint8_t*>(bits);
    picture_.width = width;
    picture_.height = height;
    stride_ = static_cast<std::size_t>(stride);
    return true;
}

std::span<std::uint8_t> BitmapPicture::Row(std::int32_t r) {
    if (!picture_.bits || r < 0 || r >= picture_.height)
        return {};
    // Rows lie bottom-up in the section, so row 0 of a 100-row picture starts 99 strides in.
    return {picture_.bits + stride_ * static_cast<std::size_t>(picture_.height - 1 - r), stride_};
}

std::span<std::uint8_t> BitmapPicture::Pixels() {
    return {picture_.bits, picture_.bits ? stride_ * static_cast<std::size_t>(picture_.height) : 0};
}

DecodedPicture BitmapPicture::Take() {
    // An empty picture stays behind, so the destructor does not free the bitmap handed over.
    return std::exchange(picture_, DecodedPicture{});
}
