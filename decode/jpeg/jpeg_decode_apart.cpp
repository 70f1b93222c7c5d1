// A decode apart: a session of its own, silent, whose rows go into a bitmap of its own.
#include "decode/jpeg/jpeg_decode_apart.h"

#include "decode/as_recorded.h"
#include "decode/jpeg/jpeg_options.h"
#include "decode/jpeg/jpeg_session.h"
#include "decode/surface/surface_bitmap.h"

namespace {

// Warnings change nothing in a load that does not draw, and no box is shown from here.
void Silent(j_common_ptr) {}

bool MakeBitmap(JpegSession& s, DecodedPicture& picture,
                const std::function<bool(std::uint64_t)>& admit) {
    const auto width = static_cast<std::int32_t>(s.object.output_width);
    const auto height = static_cast<std::int32_t>(s.object.output_height);
    if (!SurfaceSizeAllowed(width, height, 24))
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
    s.rows = JpegRows{picture.bits, stride, height, false, false, false};
    return picture.bitmap != nullptr;
}

} // namespace

DecodedPicture DecodeJpegApart(const char* path, const std::function<bool(std::uint64_t)>& admit,
                               const std::atomic<bool>& stop) {
    JpegSession s{};
    s.stop = &stop;
    SetUpLibraryErrors(s.errors, LeaveLibraryCall);
    s.errors.manager.output_message = Silent;
    DecodedPicture picture;
    const bool complete = OpenJpegSession(s, path) && StartJpegSession(s, SetFastJpegOptions) &&
                          MakeBitmap(s, picture, admit) && ReadJpegRows(s) && !stop &&
                          FinishJpegSession(s);
    CloseJpegSession(s);
    if (complete)
        ShowDecodedAsRecorded(picture, s.orientation, s.profile);
    else
        DiscardDecodedPicture(picture);
    return picture;
}
