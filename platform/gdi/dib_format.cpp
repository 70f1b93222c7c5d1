/*
 * Checks a caller's BITMAPINFO, turns it into a DibFormat, and presents a buffer in that layout as
 * a Surface with its top row first. ParseDibInfo finishes its checks before it writes the output,
 * so a refused header leaves that untouched. The Surface only points at the pixel buffer and the
 * format's colours, so both must outlive it.
 */
#include "platform/gdi/dib_format.h"

#include <cstring>

namespace platform::gdi {

namespace {

bool SupportedDepth(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

const std::uint8_t* AfterHeader(const BITMAPINFO* info) {
    return reinterpret_cast<const std::uint8_t*>(info) + sizeof(BITMAPINFOHEADER);
}

void ReadTable(const BITMAPINFO* info, DibFormat* out) {
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (out->bitsPerPixel <= 8) {
        const DWORD full = DWORD{1} << out->bitsPerPixel;
        // Zero means a full table, and larger counts are cut to it: 300 at 8 bits gives 256. The
        // caller's memory must hold that many entries after the header.
        const DWORD count = h.biClrUsed == 0 || h.biClrUsed > full ? full : h.biClrUsed;
        out->colors.resize(count);
        std::memcpy(out->colors.data(), AfterHeader(info), count * sizeof(RGBQUAD));
    } else if (out->bitfields) {
        std::memcpy(out->masks, AfterHeader(info), sizeof out->masks);
    }
}

} // namespace

std::size_t DibStride(long long width, int bitsPerPixel) {
    // The range check also keeps the product below small; 3 pixels at 24 bits are 72 bits, which
    // round up to 12 bytes.
    if (width < 1 || width > kMaxBitmapSide)
        return 0;
    return static_cast<std::size_t>((width * bitsPerPixel + 31) / 32 * 4);
}

bool ParseDibInfo(const BITMAPINFO* info, UINT usage, bool withTable, DibFormat* out) {
    if (!info || usage != DIB_RGB_COLORS)
        return false;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    const int bits = h.biBitCount;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || !SupportedDepth(bits))
        return false;
    const bool bitfields = h.biCompression == BI_BITFIELDS;
    if (h.biCompression != BI_RGB && !(bitfields && (bits == 16 || bits == 32)))
        return false;
    // Widened before negating, because the lowest LONG has no positive counterpart.
    const long long rows = h.biHeight < 0 ? -static_cast<long long>(h.biHeight) : h.biHeight;
    const std::size_t stride = DibStride(h.biWidth, bits);
    // Both factors are bounded by now, so the 64-bit product cannot overflow.
    if (stride == 0 || rows < 1 || rows > kMaxBitmapSide ||
        static_cast<std::uint64_t>(stride) * static_cast<std::uint64_t>(rows) > kMaxBitmapBytes)
        return false;
    *out = DibFormat{};
    out->width = h.biWidth;
    out->height = static_cast<int>(rows);
    out->bottomUp = h.biHeight > 0;
    out->bitsPerPixel = bits;
    out->bitfields = bitfields;
    out->stride = stride;
    out->imageBytes = stride * static_cast<std::size_t>(rows);
    if (withTable)
        ReadTable(info, out);
    return true;
}

Surface DibBufferSurface(const DibFormat& format, void* bits, int firstScan, int scans,
                         int* firstRow) {
    Surface s;
    auto* base = static_cast<std::uint8_t*>(bits);
    const auto stride = static_cast<std::ptrdiff_t>(format.stride);
    if (format.bottomUp) {
        // The last scan in the buffer is the highest row of the picture.
        s.top = base + stride * (scans - 1);
        // The negative pitch steps back through the buffer while going down the picture. With 10
        // rows, firstScan 2 and 3 scans, the surface covers picture rows 5 to 7, so firstRow is 5.
        s.pitch = -stride;
        *firstRow = format.height - firstScan - scans;
    } else {
        s.top = base;
        s.pitch = stride;
        *firstRow = firstScan;
    }
    s.width = format.width;
    s.height = scans;
    s.bitsPerPixel = format.bitsPerPixel;
    s.colors = format.colors.empty() ? nullptr : format.colors.data();
    s.colorCount = static_cast<int>(format.colors.size());
    s.bitfields = format.bitfields;
    for (int i = 0; i < 3; ++i)
        s.masks[i] = format.masks[i];
    return s;
}

} // namespace platform::gdi
