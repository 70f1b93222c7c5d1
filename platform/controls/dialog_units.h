// Dialog units: template coordinates scaled by the dialog font.
#pragma once

#include "platform/win_types.h"

namespace platform {

// Pixels per four horizontal and per eight vertical dialog units: the font's average
// character width and its line height.
struct DialogBaseUnits {
    int x;
    int y;
};

DialogBaseUnits BaseUnitsOf(HFONT font);
int HorizontalPixels(const DialogBaseUnits& base, int units);
int VerticalPixels(const DialogBaseUnits& base, int units);

} // namespace platform
