// The display's depth and what a device context reports about it.
#include "platform/gdi/gdi_bridge.h"
#include "platform/gdi/gdi_objects.h"

#include <cstdlib>
#include <cstring>

namespace platform {

int DisplayBits() {
    // The environment is read once, on the first call, so later changes have no effect. Only the
    // exact text "8" selects 8 bits; "16" still gives 32.
    static const int bits = [] {
        const char* value = std::getenv("RUVIMO_DISPLAY_BITS");
        return value && std::strcmp(value, "8") == 0 ? 8 : 32;
    }();
    return bits;
}

} // namespace platform

int GetDeviceCaps(HDC hdc, int index) {
    // The handle only has to exist: the answers describe the display, not the bitmap selected into
    // the DC.
    if (!platform::gdi::FindDc(hdc))
        return 0;
    const bool palette = platform::DisplayBits() == 8;
    switch (index) {
    case BITSPIXEL:
        return platform::DisplayBits();
    case PLANES:
        return 1;
    case RASTERCAPS:
        return RC_BITBLT | RC_STRETCHBLT | (palette ? RC_PALETTE : 0);
    case SIZEPALETTE:
        return palette ? 256 : 0;
    case NUMRESERVED:
        return palette ? 20 : 0;
    default:
        return 0;
    }
}
