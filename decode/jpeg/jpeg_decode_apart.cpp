// A decode apart: a session of its own, silent, whose rows go into a bitmap of its own.
#include "decode/jpeg/jpeg_decode_apart.h"

#include "decode/as_recorded.h"
#include "decode/jpeg/jpeg_options.h"
#include "decode/jpeg/jpeg_session.h"
#include "decode/orientation.h"
#include "decode/surface/surface_bitmap.h"

#include <utility>

namespace {

// Warnings change nothing in a load that does not draw, and no box is shown from here.
void Silent(j_common_ptr) {}

bool MakeBitmap(JpegSession& s, DecodedPicture& picture,
                const std::function<bool(std::uint64_t)>& admit) {
    const auto width = static_cast<std::int32_t>(s.object.output_width);
    const auto height = static_cast<std::int32_t>(s.object.output_height);
    // A picture too large for the surface is refused at any scale, as loading it would be.
    if (!SurfaceSizeAllowed(width, height, 24) ||
        !SurfaceSizeAllowed(s.object.image_width, s.object.image_height, 24))
        return false;
    const std::uint64_t stride = SurfaceStride(width, 24);
    if (!admit(stride * static_cast<std::uint64_t>(height)))
        return false;
    const BITMAPINFO info = TrueColourLayout(width, height);
    void* bits = nullptr;
    picture.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    picture.bits = static_cast<std::uint8_t*>(bits);
    picture.width = width;
    picture.height = height;
    picture.naturalWidth = static_cast<std::int32_t>(s.object.image_width);
    picture.naturalHeight = static_cast<std::int32_t>(s.object.image_height);
    s.rows = JpegRows{picture.bits, stride, height, false, false, false};
    return picture.bitmap != nullptr;
}

// Once the header is read: the library decodes the picture scaled by M/8 from the start,
// which spares it the inverse transform's work and the bitmap most of its memory.
bool ChooseShape(JpegSession& s, const ApartShape& shape) {
    jpeg_decompress_struct& c = s.object;
    PictureSize natural{static_cast<std::int32_t>(c.image_width),
                        static_cast<std::int32_t>(c.image_height)};
    if (SwapsSides(OrientationToApply(s.orientation)))
        std::swap(natural.width, natural.height);
    c.scale_num = static_cast<unsigned>(JpegScaleToFit(natural, shape.box));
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
                          StartJpegSession(s, SetApartJpegOptions) &&
                          MakeBitmap(s, picture, admit) && ReadJpegRows(s) && !stop &&
                          FinishJpegSession(s);
    CloseJpegSession(s);
    if (complete)
        ShowDecodedAsRecorded(picture, s.orientation, s.profile);
    else
        DiscardDecodedPicture(picture);
    return picture;
}
