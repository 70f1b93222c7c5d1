#include "thumbs/shared_finding.h"

#include "catalog/file_kind.h"
#include "decode/decode_apart.h"
#include "decode/kind_loaders.h"
#include "thumbs/grid_layout.h"
#include "thumbs/shared_thumb_folders.h"
#include "thumbs/shared_thumb_read.h"
#include "thumbs/shared_thumb_write.h"

namespace {

bool UpdateLoads(std::int32_t kind) {
    const KindLoader* loader = LoaderOf(kind);
    return loader && loader->holdsPicture;
}

// The bitmap is selected only while it is read, so that the surface can take it over.
void WriteDecodedThumbs(const SharedThumbKey& key, const DecodedPicture& picture) {
    HDC source = CreateCompatibleDC(nullptr);
    HGDIOBJ first = SelectObject(source, picture.bitmap);
    WriteSharedThumbs(key, source, picture.width, picture.height, NaturalSize(picture));
    SelectObject(source, first);
    DeleteDC(source);
}

// A JPEG file is decoded reduced, but never below what its record needs, nor below the large
// shared thumbnail when it writes one.
// The square the picture is to fill: the record's, or the large shared thumbnail's.
ApartShape ThumbShape(const SharedFinding& finding) {
    const auto side = finding.shared ? static_cast<std::int32_t>(kLargeThumbs.side) : kThumbSide;
    return ApartShape{PictureSize{side, side}};
}

} // namespace

SharedFinding FindShared(const char* name) {
    SharedFinding finding;
    finding.kind = SniffKind(name);
    if (!UpdateLoads(finding.kind) || !SharedThumbKeyOf(name, &finding.key))
        return finding;
    finding.shared = true;
    finding.thumb = FindSharedThumb(finding.key);
    finding.thumb.kind = finding.kind;
    finding.failed = !finding.thumb.bitmap && SharedFailureRecorded(finding.key);
    return finding;
}

void DiscardSharedFinding(SharedFinding& finding) {
    DiscardDecodedPicture(finding.thumb);
    finding = SharedFinding{};
}

DecodedPicture DecodeSharing(const char* name, bool share,
                             const std::function<bool(std::uint64_t)>& admit,
                             const std::atomic<bool>& stop, SharedFinding& finding) {
    if (share)
        finding = FindShared(name);
    if (finding.thumb.bitmap || finding.failed)
        return {};
    DecodedPicture picture = DecodeApart(name, admit, stop, ThumbShape(finding));
    if (finding.shared && picture.bitmap) {
        WriteDecodedThumbs(finding.key, picture);
        finding.written = true;
    }
    return picture;
}
