/*
 * Tells a PNG from a DIB by the eight signature bytes and reports size and depth without decoding
 * pixels. Data with the PNG signature goes to ProbePng alone, so one with a bad header is rejected
 * and not tried as a DIB.
 */
#include "platform/icons/icon_image_probe.h"

#include "platform/icons/icon_dib_header.h"

#include <algorithm>
#include <array>

namespace platform::icon {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kPngBits = 32;

// Does no bounds check: the caller must know that at + 3 lies inside bytes.
std::uint32_t BigEndian32(checked::Bytes bytes, std::size_t at) {
    return (static_cast<std::uint32_t>(bytes[at]) << 24) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | bytes[at + 3];
}

bool IsPng(checked::Bytes image) {
    return image.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), image.begin());
}

// The first chunk must be IHDR (length 13): width and height, big-endian, open its data.
bool ProbePng(checked::Bytes image, IconImageInfo* out) {
    // Signature, then chunk length and type, then width and height: 24 bytes, which covers every
    // fixed index used below, up to 23.
    constexpr std::size_t kIhdrEnd = 8 + 8 + 8;
    if (image.size() < kIhdrEnd || BigEndian32(image, 8) != 13 || image[12] != 'I' ||
        image[13] != 'H' || image[14] != 'D' || image[15] != 'R')
        return false;
    const std::uint32_t width = BigEndian32(image, 16);
    const std::uint32_t height = BigEndian32(image, 20);
    // Checked while still unsigned, so a huge value cannot turn negative in the casts below.
    if (width < 1 || width > kMaxIconSide || height < 1 || height > kMaxIconSide)
        return false;
    *out = {static_cast<int>(width), static_cast<int>(height), kPngBits, true};
    return true;
}

} // namespace

bool ProbeIconImage(checked::Bytes image, IconImageInfo* out) {
    if (IsPng(image))
        return ProbePng(image, out);
    DibIconHeader header;
    if (!ReadDibIconHeader(image, &header))
        return false;
    *out = {header.width, header.height, header.bits, false};
    return true;
}

} // namespace platform::icon
