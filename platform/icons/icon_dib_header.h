// The BITMAPINFOHEADER that starts a DIB icon image, checked against the icon limits.
#pragma once

#include "platform/checked_bytes.h"

#include <cstdint>

namespace platform::icon {

// Icons are at most 256 pixels a side.
inline constexpr int kMaxIconSide = 256;

struct DibIconHeader {
    int width = 0;
    int height = 0; // of the colour image: half the stored height, which counts the mask too
    int bits = 0;   // 1, 4, 8, 16, 24 or 32
    std::uint32_t headerSize = 0;
    std::uint32_t colors = 0; // colour table entries stored after the header
};

// Reads and checks the header: an uncompressed bottom-up image of 1 to 256 pixels a side with a
// colour table of at most 256 entries. The pixels themselves are not looked at.
bool ReadDibIconHeader(checked::Bytes image, DibIconHeader* out);

} // namespace platform::icon
