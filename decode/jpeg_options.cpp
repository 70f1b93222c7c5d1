#include "decode/jpeg_options.h"

#include "decode/jpeg_decoder.h"
#include "shell/settings.h"

namespace {

// DitherMode 0, 1, 2; any other value leaves the library's default.
constexpr J_DITHER_MODE kDitherModes[] = {JDITHER_FS, JDITHER_ORDERED, JDITHER_NONE};

bool LowByteSet(std::int32_t flag) {
    return (flag & 0xFF) != 0;
}

// Four-component pictures are converted to true colour by StoreJpegRow, which the library's
// quantisers cannot be given; a grey picture is quantised to its own 256 levels in one pass
// (the two-pass quantiser takes three components only).
void SetQuantisation(jpeg_decompress_struct& c) {
    if (!PalettedDisplay() || c.out_color_space == JCS_CMYK)
        return;
    c.quantize_colors = TRUE;
    c.two_pass_quantize = c.out_color_space == JCS_RGB && LowByteSet(Prefs.TwoPassFlag);
    if (Prefs.DitherMode >= 0 && Prefs.DitherMode < 3)
        c.dither_mode = kDitherModes[Prefs.DitherMode];
}

} // namespace

void SetJpegOptions() {
    jpeg_decompress_struct& c = Jpeg.object;
    SetQuantisation(c);
    c.dct_method = Prefs.SlowDctFlag ? JDCT_ISLOW : JDCT_IFAST;
    c.do_fancy_upsampling = LowByteSet(Prefs.FancyUpFlag) ? TRUE : FALSE;
}

void SetFastJpegOptions() {
    Jpeg.object.dct_method = JDCT_IFAST;
    Jpeg.object.do_fancy_upsampling = FALSE;
}
