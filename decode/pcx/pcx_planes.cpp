#include "decode/pcx/pcx_planes.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr PcxLayout kLayouts[] = {
    {1, 1, 8, PcxColours::BlackWhite}, {1, 2, 8, PcxColours::Header}, {1, 3, 8, PcxColours::Header},
    {1, 4, 8, PcxColours::Header},     {2, 1, 8, PcxColours::Header}, {4, 1, 8, PcxColours::Header},
    {8, 1, 8, PcxColours::AfterData},  {8, 3, 24, PcxColours::None},
};

// Pixel x of a plane packed bits to a byte, the leftmost in the high bits.
unsigned PackedPixel(const std::uint8_t* plane, std::size_t x, int bits) {
    const std::size_t bit = x * static_cast<std::size_t>(bits);
    const int shift = 8 - bits - static_cast<int>(bit % 8);
    return (plane[bit / 8] >> shift) & ((1u << bits) - 1);
}

// Planes of fewer than 8 bits: each plane gives the next bits of the colour index, the first
// plane the lowest.
void ConvertPacked(const PcxLayout& layout, const std::uint8_t* line, std::size_t bytesPerLine,
                   std::span<std::uint8_t> row) {
    for (std::size_t x = 0; x < row.size(); ++x) {
        unsigned index = 0;
        for (int p = 0; p < layout.planes; ++p)
            index |= PackedPixel(line + p * bytesPerLine, x, layout.bitsPerPixel)
                     << (p * layout.bitsPerPixel);
        row[x] = static_cast<std::uint8_t>(index);
    }
}

// Red, green and blue planes into blue, green, red pixels.
void ConvertTrueColour(const std::uint8_t* line, std::size_t bytesPerLine,
                       std::span<std::uint8_t> row) {
    const std::uint8_t* red = line;
    const std::uint8_t* green = line + bytesPerLine;
    const std::uint8_t* blue = line + 2 * bytesPerLine;
    for (std::size_t x = 0; x < row.size() / 3; ++x) {
        row[3 * x] = blue[x];
        row[3 * x + 1] = green[x];
        row[3 * x + 2] = red[x];
    }
}

} // namespace

const PcxLayout* FindPcxLayout(int bitsPerPixel, int planes) {
    const auto found = std::find_if(std::begin(kLayouts), std::end(kLayouts), [&](const auto& l) {
        return l.bitsPerPixel == bitsPerPixel && l.planes == planes;
    });
    return found == std::end(kLayouts) ? nullptr : found;
}

void ConvertPcxLine(const PcxLayout& layout, std::span<const std::uint8_t> line,
                    std::size_t bytesPerLine, std::span<std::uint8_t> row) {
    if (layout.surfaceBits == 24)
        ConvertTrueColour(line.data(), bytesPerLine, row);
    else if (layout.bitsPerPixel == 8)
        std::memcpy(row.data(), line.data(), row.size());
    else
        ConvertPacked(layout, line.data(), bytesPerLine, row);
}
