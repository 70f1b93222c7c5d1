// A decode apart: a session of its own, silent, whose rows go into a bitmap of its own.
#include "decode/jpeg/jpeg_decode_apart.h"

#include "decode/as_recorded.h"
#include "decode/jpeg/jpeg_options.h"
#include "decode/jpeg/jpeg_session.h"
#include "decode/surface/picture_fit.h"
#include "decode/surface/surface_bitmap.h"

namespace {

// Warnings change nothing in a load that does not draw, and no box is shown from here.
void Silent(j_common_ptr) {}

// A file of several scans (progressive ones) is decoded through the library's buffer of all
// its coefficients, at the picture's full size whatever the scale: 64 of two bytes a block.
std::uint64_t CoefficientBytes(jpeg_decompress_struct& c) {
    if (!jpeg_has_multiple_scans(&c))
        return 0;
    std::uint64_t blocks = 0;
    for (int i = 0; i < c.num_components; ++i)
        blocks += std::uint64_t{c.comp_info[i].width_in_blocks} * c.comp_info[i].height_in_blocks;
    return blocks * DCTSIZE2 * sizeof(JCOEF);
}

void CalculateOutput(JpegSession& s) {
    jpeg_calc_output_dimensions(&s.object);
}

// Before the library allocates anything: a picture too large for the surface is refused at
// any scale, as loading it would be; then admit is asked for the memory the decode holds, the
// bitmap at its scaled size and the library's coefficients.
bool AdmitDecode(JpegSession& s, const std::function<bool(std::uint64_t)>& admit) {
    if (!RunJpegStep(s, CalculateOutput))
        return false;
    const jpeg_decompress_struct& c = s.object;
    if (!SurfaceSizeAllowed(c.output_width, c.output_height, 24) ||
        !SurfaceSizeAllowed(c.image_width, c.image_height, 24))
        return false;
    const std::uint64_t bitmap = SurfaceStride(c.output_width, 24) * c.output_height;
    return admit(bitmap + CoefficientBytes(s.object));
}

bool MakeBitmap(JpegSession& s, DecodedPicture& picture) {
    const auto width = static_cast<std::int32_t>(s.object.output_width);
    const auto height = static_cast<std::int32_t>(s.object.output_height);
    const BITMAPINFO info = TrueColourLayout(width, height);
    void* bits = nullptr;
    picture.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    picture.bits = static_cast<std::uint8_t*>(bits);
    picture.width = width;
    picture.height = height;
    picture.naturalWidth = static_cast<std::int32_t>(s.object.image_width);
    picture.naturalHeight = static_cast<std::int32_t>(s.object.image_height);
    s.rows = JpegRows{picture.bits, SurfaceStride(width, 24), height, false, false, false};
    return picture.bitmap != nullptr;
}

// Once the header is read: the library decodes the picture scaled by M/8 from the start,
// which spares it the inverse transform's work and the bitmap most of its memory.
bool ChooseShape(JpegSession& s, const ApartShape& shape) {
    jpeg_decompress_struct& c = s.object;
    const PictureSize shown = ShownSides(
        {static_cast<std::int32_t>(c.image_width), static_cast<std::int32_t>(c.image_height)},
        s.orientation);
    c.scale_num = static_cast<unsigned>(JpegScaleAt(shown, FitScale(shown, shape.box)));
    c.scale_denom = 8;
    c.dct_method = shape.slowDct ? JDCT_ISLOW : JDCT_IFAST;
    c.do_fancy_upsampling = shape.fancyUpsampling ? TRUE : FALSE;
    return true;
}

} // namespace

DecodedPicture DecodeJpegApart(const char* path, const std::function<bool(std::uint64_t)>& admit,
                               const std::atomic<bool>& stop, ApartShape shape) {
    JpegSession s{};
    s.stop = &stop;
    SetUpLibraryErrors(s.errors, LeaveLibraryCall);
    s.errors.manager.output_message = Silent;
    DecodedPicture picture;
    const bool complete = OpenJpegSession(s, path) && ChooseShape(s, shape) &&
                          AdmitDecode(s, admit) && StartJpegSession(s, SetApartJpegOptions) &&
                          MakeBitmap(s, picture) && ReadJpegRows(s) && !stop &&
                          FinishJpegSession(s);
    CloseJpegSession(s);
    if (complete)
        ShowDecodedAsRecorded(picture, s.orientation, s.profile);
    else
        DiscardDecodedPicture(picture);
    return picture;
}
