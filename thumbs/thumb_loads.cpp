#include "thumbs/thumb_loads.h"

#include "catalog/file_entry.h"
#include "catalog/file_kind.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/load_picture.h"
#include "decode/surface/display_surface.h"
#include "platform/win_system.h"
#include "state/options.h"
#include "state/view_drawing.h"
#include "thumbs/shared_thumb_write.h"
#include "thumbs/thumb_capture.h"

int ThumbWorkers = static_cast<int>(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS));

namespace {

// The plain files among entries: only they can be pictures.
std::vector<AheadFile> FilesOf(const std::vector<std::int32_t>& entries) {
    std::vector<AheadFile> files;
    for (std::int32_t i : entries)
        if (Table.storage[i].EntryClass == ClassFile)
            files.push_back(AheadFile{i, Table.storage[i].FoundName});
    return files;
}

} // namespace

ThumbLoads::ThumbLoads(const std::vector<std::int32_t>& entries) : share_(Opts.SharedThumbs != 0) {
    if (ThumbWorkers > 0)
        ahead_ = std::make_unique<DecodeAhead>(FilesOf(entries), ThumbWorkers, share_);
}

ThumbLoads::~ThumbLoads() {
    DiscardSharedFinding(finding_);
    SettleHeldPicture();
}

// A picture the decoder rejects gets no record, and the pass goes on with the next entry: a
// restart would end the update there, and the next one again at the same file.
bool ThumbLoads::Load(std::int32_t index) {
    DiscardSharedFinding(finding_);
    DecodedPicture decoded =
        ahead_ && ahead_->Holds(index) ? ahead_->Take(&finding_) : DecodeHere(index);
    if (CacheAnswers(index))
        return finding_.thumb.bitmap != nullptr;
    const bool loaded = LoadWithoutRestart([&] { return LoadDecodedPicture(index, decoded); });
    RecordInCache(loaded);
    return loaded;
}

// A JPEG file not decoded ahead is decoded here as a worker would, reduced, so that the
// record is the same either way; the other kinds load into the surface.
DecodedPicture ThumbLoads::DecodeHere(std::int32_t index) {
    const char* name = Table.storage[index].FoundName;
    if (SniffKind(name) == KindJpeg) {
        const std::atomic<bool> never{false};
        return DecodeSharing(
            name, share_, [](std::uint64_t) { return true; }, never, finding_);
    }
    if (share_)
        finding_ = FindShared(name);
    return {};
}

// The cache's answer, a thumbnail or a noted failure, holds while the entry's file is of the
// kind it was found for; then nothing was decoded for it.
bool ThumbLoads::CacheAnswers(std::int32_t index) {
    if (!finding_.thumb.bitmap && !finding_.failed)
        return false;
    if (IdentifyEntry(Table.storage[index]) == finding_.kind)
        return true;
    DiscardSharedFinding(finding_);
    return false;
}

// What the interface thread loaded itself goes to the cache from the surface; a picture
// decoded ahead went there from its worker.
void ThumbLoads::RecordInCache(bool loaded) const {
    if (!finding_.shared || finding_.written)
        return;
    if (loaded)
        WriteSharedThumbs(finding_.key, SurfaceContext(), Surface.header.biWidth,
                          Surface.header.biHeight,
                          SIZE{Surface.header.biWidth, Surface.header.biHeight});
    else
        WriteSharedFailure(finding_.key);
}

void ThumbLoads::Capture(ThumbPixels& pixels) const {
    if (finding_.thumb.bitmap)
        CaptureThumb(finding_.thumb, pixels);
    else if (const DecodedPicture* held = HeldPicture())
        CaptureThumb(*held, pixels);
    else
        CaptureThumb(pixels);
}
