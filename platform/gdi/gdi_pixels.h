// Reading and writing runs of pixels of a surface as 0x00RRGGBB colours, for every format.
// Callers clip first: x, y and count must lie inside the surface.
#pragma once

#include "platform/gdi/gdi_color_match.h"
#include "platform/gdi/gdi_surface.h"

#include <cstdint>

namespace platform::gdi {

inline std::uint32_t ColorToRgb(COLORREF c) {
    return (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) | GetBValue(c);
}
inline COLORREF RgbToColor(std::uint32_t rgb) {
    return RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
}
inline std::uint32_t QuadToRgb(const RGBQUAD& q) {
    return (std::uint32_t{q.rgbRed} << 16) | (std::uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
}

void ReadRow(const Surface& s, int x, int y, int count, std::uint32_t* out);

// Writes colours, matching them to the colour table of indexed formats.
class RowWriter {
  public:
    explicit RowWriter(const Surface& s);
    void Write(int x, int y, int count, const std::uint32_t* in);
    // Writes one colour over count pixels.
    void Fill(int x, int y, int count, std::uint32_t rgb);

  private:
    Surface surface_;
    ColorMatcher matcher_;
};

} // namespace platform::gdi
