// Block copies between device contexts.
#include "platform/gdi/gdi_scaled_copy.h"
#include "platform/gdi/gdi_surface.h"

// Between surfaces of different densities the copy is scaled to the nearest pixel, so that
// icons and bitmaps stay sharp-edged on a dense screen.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    using namespace platform::gdi;
    Target to, from;
    if (rop != SRCCOPY || !TargetOf(dest, &to) || !TargetOf(src, &from))
        return FALSE;
    RECT changed{};
    {
        TargetLock lock(to, from);
        changed = CopyScaled(from.Describe(), Block{srcX, srcY, width, height}, to.Describe(),
                             Block{x, y, width, height}, false);
    }
    to.Changed(changed);
    return TRUE;
}
