// Filling rectangles and reading single pixels.
#include "platform/gdi/gdi_density.h"
#include "platform/gdi/gdi_pixels.h"
#include "platform/gdi/gdi_surface.h"

namespace {

using namespace platform::gdi;

// Fills the device pixels of area (clipped) with rgb; what was filled.
RECT FillArea(const Surface& s, const Area& area, std::uint32_t rgb) {
    RECT clipped{};
    if (!ClipArea(s, area, &clipped))
        return RECT{0, 0, 0, 0};
    RowWriter writer(s);
    for (int y = clipped.top; y < clipped.bottom; ++y)
        writer.Fill(clipped.left, y, clipped.right - clipped.left, rgb);
    return clipped;
}

} // namespace

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    using namespace platform::gdi;
    COLORREF color = 0;
    bool hollow = false;
    Target target;
    if (!rect || !BrushColor(brush, &color, &hollow) || !TargetOf(hdc, &target))
        return 0;
    if (hollow)
        return 1;
    RECT filled{};
    {
        TargetLock lock(target);
        const Surface s = target.Describe();
        filled = FillArea(s, DeviceArea(s.dpi, rect->left, rect->top, rect->right, rect->bottom),
                          ColorToRgb(color));
    }
    target.Changed(filled);
    return 1;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    using namespace platform::gdi;
    Target target;
    if (!TargetOf(hdc, &target))
        return CLR_INVALID;
    TargetLock lock(target);
    const Surface s = target.Describe();
    const long long dx = ToDevice(x, s.dpi);
    const long long dy = ToDevice(y, s.dpi);
    if (x < 0 || y < 0 || dx >= s.width || dy >= s.height)
        return CLR_INVALID;
    std::uint32_t rgb = 0;
    ReadRow(s, static_cast<int>(dx), static_cast<int>(dy), 1, &rgb);
    return RgbToColor(rgb);
}
