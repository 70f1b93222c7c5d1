// Stretching copies between device contexts.
#include "platform/gdi/gdi_scaled_copy.h"
#include "platform/gdi/gdi_surface.h"

namespace {

int StretchModeOf(HDC hdc) {
    auto dc = platform::gdi::FindDc(hdc);
    if (!dc)
        return 0;
    std::lock_guard<std::mutex> guard(dc->lock);
    return dc->stretchMode;
}

} // namespace

// HALFTONE averages the source area under each destination pixel; the other modes take the
// nearest pixel. Mirroring (negative sizes) is not supported.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop) {
    using namespace platform::gdi;
    if (width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0)
        return FALSE;
    if (width == srcWidth && height == srcHeight)
        return BitBlt(dest, x, y, width, height, src, srcX, srcY, rop);
    const int mode = StretchModeOf(dest);
    Target to, from;
    if (rop != SRCCOPY || mode == 0 || !TargetOf(dest, &to) || !TargetOf(src, &from))
        return FALSE;
    if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0)
        return TRUE;
    RECT changed{};
    {
        TargetLock lock(to, from);
        changed = CopyScaled(from.Describe(), Block{srcX, srcY, srcWidth, srcHeight}, to.Describe(),
                             Block{x, y, width, height}, mode == HALFTONE);
    }
    to.Changed(changed);
    return TRUE;
}
