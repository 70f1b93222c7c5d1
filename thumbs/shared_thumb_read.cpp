#include "thumbs/shared_thumb_read.h"

#include "decode/bitmap_picture.h"
#include "decode/png/png_reader.h"
#include "thumbs/shared_thumb_folders.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// A thumbnail of at most 256 x 256 pixels with its text is well within this; a larger file is
// not read at all.
constexpr std::uint64_t kMostCachedBytes = std::uint64_t{4} << 20;

// A picture of at most side pixels each way; a larger one is refused before it is made.
class BoundedPicture : public BitmapPicture {
  public:
    BoundedPicture(std::uint32_t side, const std::function<bool(std::uint64_t)>& admit)
        : BitmapPicture(admit), side_(static_cast<std::int32_t>(side)) {}
    bool Begin(const BITMAPINFOHEADER& header) override {
        const std::int32_t height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
        return header.biWidth <= side_ && height <= side_ && BitmapPicture::Begin(header);
    }
    using PictureTarget::Begin;

  private:
    std::int32_t side_;
};

bool Records(const std::vector<PngText>& text, const char* keyword, const std::string& value) {
    for (const PngText& chunk : text)
        if (chunk.keyword == keyword)
            return chunk.text == value;
    return false;
}

// The PNG at path, read whole and without a fault, when it is key's; empty otherwise.
DecodedPicture ReadCachedPng(const std::string& path, std::uint32_t side,
                             const SharedThumbKey& key) {
    ByteSource file;
    if (!file.Open(path.c_str()) || file.Size() > kMostCachedBytes)
        return {};
    const std::function<bool(std::uint64_t)> admit = [](std::uint64_t) { return true; };
    BoundedPicture picture(side, admit);
    std::vector<PngText> text;
    const ReadResult result = ReadPngWithText(file, picture, &text);
    if (!result.HoldsPicture() || !result.reason.empty() || !Records(text, "Thumb::URI", key.uri) ||
        !Records(text, "Thumb::MTime", std::to_string(key.mtime)))
        return {};
    return picture.Take();
}

DecodedPicture ReadFromSubfolder(const char* subfolder, std::uint32_t side,
                                 const SharedThumbKey& key) {
    std::string folder;
    if (!SharedThumbSubfolder(subfolder, &folder))
        return {};
    return ReadCachedPng(folder + '\\' + key.name, side, key);
}

} // namespace

DecodedPicture FindSharedThumb(const SharedThumbKey& key) {
    for (const SharedThumbSize& size : {kLargeThumbs, kNormalThumbs}) {
        DecodedPicture thumb = ReadFromSubfolder(size.folder, size.side, key);
        if (thumb.bitmap)
            return thumb;
    }
    return {};
}

bool SharedFailureRecorded(const SharedThumbKey& key) {
    DecodedPicture note = ReadFromSubfolder(kFailFolder, kLargeThumbs.side, key);
    const bool recorded = note.bitmap != nullptr;
    DiscardDecodedPicture(note);
    return recorded;
}
