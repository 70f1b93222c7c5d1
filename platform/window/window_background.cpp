/*
 * Turns the background value stored in a window class into a GDI brush, and that brush into one
 * pixel value in the format of the window's store. ClassBrush settles whether the value is a
 * colour index or a real handle; BackgroundPixel builds on it, reads the brush's colour and packs
 * or matches it for the store's depth. Nothing is kept between calls.
 */
#include "platform/window/window_background.h"

#include "platform/gdi/gdi_bridge.h"
#include "platform/win_gdi.h"

namespace platform {
namespace {

// Class backgrounds up to this value are system colour indices + 1, not brush handles.
constexpr std::uintptr_t kLastSystemColor = 0xFFFF;

bool IsSystemColor(HBRUSH brush, int* index) {
    auto v = reinterpret_cast<std::uintptr_t>(brush);
    // The + 1 keeps colour index 0 apart from a null brush: 1 yields index 0, while 0 means no
    // background. index stays unwritten on false.
    if (v == 0 || v > kLastSystemColor)
        return false;
    *index = static_cast<int>(v) - 1;
    return true;
}

int StockBrushOfColor(int index) {
    switch (index) {
    case COLOR_WINDOWFRAME:
        return BLACK_BRUSH;
    case COLOR_BTNFACE:
        return LTGRAY_BRUSH;
    default:
        return WHITE_BRUSH;
    }
}

COLORREF BrushColor(HBRUSH brush) {
    LOGBRUSH lb{};
    if (!brush || GetObjectA(brush, sizeof lb, &lb) != sizeof lb || lb.lbStyle != BS_SOLID)
        return RGB(255, 255, 255);
    return lb.lbColor;
}

std::uint32_t NearestSystemIndex(COLORREF c) {
    std::uint32_t colors[256];
    SystemPaletteColors(colors);
    std::uint32_t best = 0;
    long bestDistance = -1;
    for (std::uint32_t i = 0; i < 256; ++i) {
        long dr = static_cast<long>((colors[i] >> 16) & 0xFF) - GetRValue(c);
        long dg = static_cast<long>((colors[i] >> 8) & 0xFF) - GetGValue(c);
        long db = static_cast<long>(colors[i] & 0xFF) - GetBValue(c);
        long d = dr * dr + dg * dg + db * db;
        // The comparison is strict, so of equally near entries the lowest index wins.
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

HBRUSH ClassBrush(const WindowClass& cls) {
    int index;
    if (IsSystemColor(cls.background, &index))
        return static_cast<HBRUSH>(GetStockObject(StockBrushOfColor(index)));
    return cls.background;
}

std::uint32_t BackgroundPixel(const WindowClass& cls, int bitsPerPixel) {
    COLORREF c = BrushColor(ClassBrush(cls));
    if (bitsPerPixel == 8)
        return NearestSystemIndex(c);
    // COLORREF has red in its low byte, the store has blue there: RGB(1, 2, 3) is 0x030201 and
    // becomes 0x010203.
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

} // namespace platform
