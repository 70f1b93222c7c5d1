#include "decode/jpeg/jpeg_options.h"

#include "platform/win32.h"
#include "state/settings.h"
#include "state/view_drawing.h"

#include <iterator>

namespace {

// DitherMode 0, 1, 2; any other value leaves the library's default.
constexpr J_DITHER_MODE kDitherModes[] = {JDITHER_FS, JDITHER_ORDERED, JDITHER_NONE};
constexpr std::int32_t kDitherModeCount = std::size(kDitherModes);

bool LowByteSet(std::int32_t flag) {
    return (flag & 0xFF) != 0;
}

// Whether the view context shows 8 bits per pixel, so that the view path makes 8-bit surfaces.
bool PalettedDisplay() {
    return GetDeviceCaps(ViewContext(), BITSPIXEL) == 8;
}

// On an 8-bit display colour pictures are quantised to a palette and grey ones keep their
// levels, shown through the grey ramp. Four-component pictures are converted to true colour
// by ConvertJpegRow, which the library's quantisers cannot be given.
void SetQuantisation(JpegSession& s) {
    jpeg_decompress_struct& c = s.object;
    s.paletted = PalettedDisplay() && c.out_color_space != JCS_CMYK;
    if (!s.paletted || c.out_color_space != JCS_RGB)
        return;
    c.quantize_colors = TRUE;
    c.two_pass_quantize = LowByteSet(Prefs.TwoPassFlag);
    if (Prefs.DitherMode >= 0 && Prefs.DitherMode < kDitherModeCount)
        c.dither_mode = kDitherModes[Prefs.DitherMode];
}

// True-colour rows come out of the library's colour converter as blue, green, red, the
// surface's own order.
void AskForSurfaceOrder(jpeg_decompress_struct& c) {
    if (!c.quantize_colors && c.out_color_space == JCS_RGB)
        c.out_color_space = JCS_EXT_BGR;
}

} // namespace

void SetJpegOptions(JpegSession& s) {
    jpeg_decompress_struct& c = s.object;
    SetQuantisation(s);
    AskForSurfaceOrder(c);
    c.dct_method = Prefs.SlowDctFlag ? JDCT_ISLOW : JDCT_IFAST;
    c.do_fancy_upsampling = LowByteSet(Prefs.FancyUpFlag) ? TRUE : FALSE;
}

ApartShape ViewJpegShape(PictureSize box) {
    return ApartShape{box, Prefs.SlowDctFlag != 0, LowByteSet(Prefs.FancyUpFlag)};
}

void SetApartJpegOptions(JpegSession& s) {
    s.paletted = false;
    AskForSurfaceOrder(s.object);
}

void SetFastJpegOptions(JpegSession& s) {
    jpeg_decompress_struct& c = s.object;
    s.paletted = false;
    c.dct_method = JDCT_IFAST;
    c.do_fancy_upsampling = FALSE;
    AskForSurfaceOrder(c);
}
