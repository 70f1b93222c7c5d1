#include "thumbs/thumb_loads.h"

#include "catalog/file_entry.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/load_picture.h"
#include "platform/win_system.h"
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

ThumbLoads::ThumbLoads(const std::vector<std::int32_t>& entries) {
    if (ThumbWorkers > 0)
        ahead_ = std::make_unique<DecodeAhead>(FilesOf(entries), ThumbWorkers);
}

ThumbLoads::~ThumbLoads() {
    SettleHeldPicture();
}

// A picture the decoder rejects gets no record, and the pass goes on with the next entry: a
// restart would end the update there, and the next one again at the same file.
bool ThumbLoads::Load(std::int32_t index) {
    return LoadWithoutRestart([&] {
        if (!ahead_ || !ahead_->Holds(index))
            return LoadPicture(index, false);
        DecodedPicture decoded = ahead_->Take();
        return LoadDecodedPicture(index, decoded);
    });
}

void ThumbLoads::Capture(ThumbPixels& pixels) const {
    if (const DecodedPicture* held = HeldPicture())
        CaptureThumb(*held, pixels);
    else
        CaptureThumb(pixels);
}
