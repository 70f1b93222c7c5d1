/*
 * Decodes a picture file into a bitmap of its own, by the kind its bytes show, and later hands
 * that bitmap to the surface. JPEG has its own functions for both steps; another kind needs a
 * loader with an apart reader. The kind kept in the result steers the second step.
 */
#include "decode/decode_apart.h"

#include "catalog/file_kind.h"
#include "decode/as_recorded.h"
#include "decode/bitmap_picture.h"
#include "decode/jpeg/jpeg_decode_apart.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/kind_loaders.h"
#include "decode/row_sink.h"

DecodedPicture DecodeApart(const char* path, const std::function<bool(std::uint64_t)>& admit,
                           const std::atomic<bool>& stop, ApartShape shape) {
    const std::int32_t kind = SniffKind(path);
    if (kind == KindJpeg)
        return DecodeJpegApart(path, admit, stop, shape);
    const KindLoader* loader = LoaderOf(kind);
    ByteSource file;
    if (!loader || !loader->apart || !file.Open(path))
        return {};
    BitmapPicture picture(admit);
    const ReadResult result = loader->apart(file, picture);
    // A picture that came with a reason or message is dropped too, since DecodedPicture has no
    // field to carry either.
    if (!result.HoldsPicture() || !result.reason.empty() || !result.messages.empty())
        return {};
    DecodedPicture decoded = picture.Take();
    ShowDecodedAsRecorded(decoded, result.orientation, result.colourProfile);
    decoded.kind = kind;
    return decoded;
}

void InstallDecodedPicture(DecodedPicture& decoded) {
    if (decoded.kind == KindJpeg) {
        InstallDecodedJpeg(decoded);
        return;
    }
    RowSink::Adopt(decoded.width, decoded.height, decoded.bitmap, decoded.bits);
    // The surface holds the bitmap now, so the handle is forgotten here, not deleted.
    decoded = DecodedPicture{};
}
