// Reading a BITMAPINFO: the layout of a device-independent bitmap, checked against our limits.
#pragma once

#include "platform/gdi/gdi_surface.h"
#include "platform/win_gdi.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::gdi {

// Bitmaps may be up to 65535 pixels a side and 1 GiB of pixels; larger requests fail.
inline constexpr long long kMaxBitmapSide = 65535;
inline constexpr std::uint64_t kMaxBitmapBytes = std::uint64_t{1} << 30;

struct DibFormat {
    int width = 0;
    int height = 0; // rows, always positive
    bool bottomUp = true;
    int bitsPerPixel = 0;
    bool bitfields = false;
    DWORD masks[3] = {0, 0, 0};
    std::size_t stride = 0; // bytes per row, a multiple of 4
    std::size_t imageBytes = 0;
    std::vector<RGBQUAD> colors; // indexed formats
};

// Rows padded to 4 bytes; 0 when the sizes are out of our limits.
std::size_t DibStride(long long width, int bitsPerPixel);

// Parses the header and, when withTable, the colour table or masks that follow it. Only
// uncompressed 1/4/8/16/24/32-bit formats (BI_BITFIELDS for 16 and 32) with DIB_RGB_COLORS.
bool ParseDibInfo(const BITMAPINFO* info, UINT usage, bool withTable, DibFormat* out);

// A caller's buffer holding scans [firstScan, firstScan + scans) of the format (scans count
// from the bottom for bottom-up formats), as a surface of just those rows, top row first;
// firstRow receives the picture row of the surface's row 0.
Surface DibBufferSurface(const DibFormat& format, void* bits, int firstScan, int scans,
                         int* firstRow);

} // namespace platform::gdi
