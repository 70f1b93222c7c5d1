// Filling rectangles and reading single pixels.
#include "platform/gdi/gdi_pixels.h"
#include "platform/gdi/gdi_surface.h"

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    using namespace platform::gdi;
    COLORREF color = 0;
    bool hollow = false;
    Target target;
    if (!rect || !BrushColor(brush, &color, &hollow) || !TargetOf(hdc, &target))
        return 0;
    if (hollow)
        return 1;
    RECT clipped{};
    {
        TargetLock lock(target);
        const Surface s = target.Describe();
        if (!ClipToSurface(s, rect->left, rect->top, rect->right, rect->bottom, &clipped))
            return 1;
        RowWriter writer(s);
        const std::uint32_t rgb = ColorToRgb(color);
        for (int y = clipped.top; y < clipped.bottom; ++y)
            writer.Fill(clipped.left, y, clipped.right - clipped.left, rgb);
    }
    target.Changed(clipped);
    return 1;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    using namespace platform::gdi;
    Target target;
    if (!TargetOf(hdc, &target))
        return CLR_INVALID;
    TargetLock lock(target);
    const Surface s = target.Describe();
    if (x < 0 || y < 0 || x >= s.width || y >= s.height)
        return CLR_INVALID;
    std::uint32_t rgb = 0;
    ReadRow(s, x, y, 1, &rgb);
    return RgbToColor(rgb);
}
