#include "platform/icons/icon_dib_header.h"

namespace platform::icon {

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kMaxColors = 256;

bool SupportedBits(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

bool ReadDibIconHeader(checked::Bytes image, DibIconHeader* out) {
    // BITMAPINFOHEADER: biSize 0, biWidth 4, biHeight 8, biPlanes 12, biBitCount 14,
    // biCompression 16, ..., biClrUsed 32. Later header versions only add fields at the end.
    std::uint32_t size = 0, compression = 0, colorsUsed = 0;
    std::int32_t width = 0, storedHeight = 0;
    std::uint16_t bits = 0;
    if (!checked::ReadU32(image, 0, &size) || size < kInfoHeaderSize ||
        !checked::Holds(image, 0, size) || !checked::ReadI32(image, 4, &width) ||
        !checked::ReadI32(image, 8, &storedHeight) || !checked::ReadU16(image, 14, &bits) ||
        !checked::ReadU32(image, 16, &compression) || !checked::ReadU32(image, 32, &colorsUsed))
        return false;
    // A negative stored height would be a top-down image, which icons never are.
    const int height = storedHeight / 2;
    if (width < 1 || width > kMaxIconSide || height < 1 || height > kMaxIconSide ||
        !SupportedBits(bits) || compression != kBiRgb || colorsUsed > kMaxColors)
        return false;
    out->width = width;
    out->height = height;
    out->bits = bits;
    out->headerSize = size;
    out->colors = colorsUsed == 0 && bits <= 8 ? 1u << bits : colorsUsed;
    return true;
}

} // namespace platform::icon
