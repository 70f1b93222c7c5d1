#include "platform/controls/dialog_units.h"

#include "platform/gdi/gdi_bridge.h"
#include "platform/text_backend.h"

namespace platform {
namespace {

constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kAlphabetLength = 52;
// The platform's base units for its system font, when the dialog's cannot be measured.
constexpr DialogBaseUnits kFallback{8, 16};

// units * base / per, rounded to the nearest pixel.
int Scale(int units, int base, int per) {
    long long scaled = static_cast<long long>(units) * base;
    return static_cast<int>((scaled >= 0 ? scaled + per / 2 : scaled - per / 2) / per);
}

} // namespace

DialogBaseUnits BaseUnitsOf(HFONT font) {
    FontDescription d;
    if (!DescribeFont(font, &d))
        return kFallback;
    int width = 0;
    int height = 0;
    MeasureText(d, kAlphabet, &width, &height);
    if (width <= 0 || height <= 0)
        return kFallback;
    return {(width / (kAlphabetLength / 2) + 1) / 2, height};
}

int HorizontalPixels(const DialogBaseUnits& base, int units) {
    return Scale(units, base.x, 4);
}

int VerticalPixels(const DialogBaseUnits& base, int units) {
    return Scale(units, base.y, 8);
}

} // namespace platform
