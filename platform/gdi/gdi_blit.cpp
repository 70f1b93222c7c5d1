// Block copies between device contexts.
#include "platform/gdi/gdi_copy.h"
#include "platform/gdi/gdi_surface.h"

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    using namespace platform::gdi;
    Target to, from;
    // Raster operations other than a plain copy are refused.
    if (rop != SRCCOPY || !TargetOf(dest, &to) || !TargetOf(src, &from))
        return FALSE;
    CopyBlock block{};
    {
        // Both surfaces are described and copied under this lock.
        TargetLock lock(to, from);
        const Surface d = to.Describe();
        const Surface s = from.Describe();
        // A copy clipped away entirely still counts as success.
        if (!ClipCopy(Bounds(s), srcX, srcY, Bounds(d), x, y, width, height, &block))
            return TRUE;
        CopyPixels(s, d, block);
    }
    // Reports only the clipped area, after the lock is released.
    to.Changed(RECT{block.dx, block.dy, block.dx + block.width, block.dy + block.height});
    return TRUE;
}
