/*
 * Turns a picture held in a device context into the large and normal PNG thumbnails of the shared
 * cache, or notes a failure as a one-pixel PNG. GDI scales the picture into a 24-bit bitmap, whose
 * pixels are read back as RGBA, encoded together with the key's texts and written under the key's
 * name. Callers get no result: a step that fails leaves its file unwritten.
 */
#include "thumbs/shared_thumb_write.h"

#include "decode/png/png_writer.h"
#include "decode/surface/surface_bitmap.h"
#include "platform/host_files.h"
#include "thumbs/shared_thumb_folders.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Adding longer / 2 rounds to the nearest pixel, and 64 bits keep the product from overflowing.
// For 1000 x 300 and fit 256 the shorter side is (76800 + 500) / 1000 = 77; a side of 1 would give
// 0 and is raised to 1.
std::int32_t Scaled(std::int32_t side, std::int32_t longer, std::uint32_t fit) {
    const std::int64_t scaled = (std::int64_t{side} * fit + longer / 2) / longer;
    return static_cast<std::int32_t>(std::max<std::int64_t>(1, scaled));
}

// A 24-bit bitmap selected into a context of its own, to reduce into and read back.
class Reduced {
  public:
    explicit Reduced(SIZE size) : size_(size), dc_(CreateCompatibleDC(nullptr)) {
        const BITMAPINFO info = TrueColourLayout(size.cx, size.cy);
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        // first_ is set only when both the context and the bitmap exist, so From can test it
        // alone.
        if (dc_ && bitmap_) {
            first_ = SelectObject(dc_, bitmap_);
            SetStretchBltMode(dc_, HALFTONE);
        }
    }
    ~Reduced() {
        // GDI does not delete a bitmap while it is selected, so the earlier one goes back first.
        if (first_)
            SelectObject(dc_, first_);
        if (bitmap_)
            DeleteObject(bitmap_);
        if (dc_)
            DeleteDC(dc_);
    }
    Reduced(const Reduced&) = delete;
    Reduced& operator=(const Reduced&) = delete;

    // The whole of source's width x height picture, reduced to this bitmap's size.
    bool From(HDC source, std::int32_t width, std::int32_t height) {
        return first_ && StretchBlt(dc_, 0, 0, size_.cx, size_.cy, source, 0, 0, width, height,
                                    SRCCOPY) != FALSE;
    }
    HDC Context() const { return dc_; }
    SIZE Size() const { return size_; }

    // Red, green, blue, opaque, top row first.
    std::vector<std::uint8_t> Rgba() const {
        // Rows are padded to a multiple of four bytes: 77 pixels take 231 bytes, stored as 232.
        const auto stride = static_cast<std::size_t>(SurfaceStride(size_.cx, 24));
        const auto width = static_cast<std::size_t>(size_.cx);
        std::vector<std::uint8_t> rgba(4 * width * static_cast<std::size_t>(size_.cy));
        std::uint8_t* out = rgba.data();
        // Rows lie bottom first in memory, so the walk starts at the last one.
        for (LONG y = size_.cy - 1; y >= 0; --y) {
            const std::uint8_t* row = static_cast<const std::uint8_t*>(bits_) + stride * y;
            for (std::size_t x = 0; x < width; ++x, out += 4) {
                out[0] = row[3 * x + 2];
                out[1] = row[3 * x + 1];
                out[2] = row[3 * x];
                out[3] = 0xFF;
            }
        }
        return rgba;
    }

  private:
    SIZE size_;
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    void* bits_ = nullptr;
    HGDIOBJ first_ = nullptr;
};

void WriteToCache(const char* subfolder, const SharedThumbKey& key,
                  const std::vector<std::uint8_t>& png) {
    std::string folder;
    if (png.empty() || !SharedThumbSubfolder(subfolder, &folder) ||
        !platform::MakePrivateFolders(folder.c_str()))
        return;
    platform::WritePrivateFile((folder + '\\' + key.name).c_str(), png);
}

// ReadCachedPng compares both texts exactly, so a thumbnail or note stops counting once the file's
// modification time changes.
std::vector<PngText> KeyText(const SharedThumbKey& key) {
    return {{"Thumb::URI", key.uri}, {"Thumb::MTime", std::to_string(key.mtime)}};
}

void WriteReduced(const char* subfolder, const SharedThumbKey& key, const Reduced& thumb) {
    std::vector<PngText> text = KeyText(key);
    text.push_back({"Thumb::Size", std::to_string(key.size)});
    text.push_back({"Software", "Ruvimo " RUVIMO_VERSION});
    const SIZE size = thumb.Size();
    WriteToCache(subfolder, key,
                 EncodePng(thumb.Rgba(), static_cast<std::uint32_t>(size.cx),
                           static_cast<std::uint32_t>(size.cy), text));
}

} // namespace

SIZE SharedThumbFit(std::int32_t width, std::int32_t height, std::uint32_t side) {
    const auto fit = static_cast<std::int32_t>(side);
    if (width <= fit && height <= fit)
        return {width, height};
    const std::int32_t longer = std::max(width, height);
    return {Scaled(width, longer, side), Scaled(height, longer, side)};
}

// The normal thumbnail is reduced from the large one, which has read the picture once.
void WriteSharedThumbs(const SharedThumbKey& key, HDC source, std::int32_t width,
                       std::int32_t height, SIZE natural) {
    // A zero or negative size would count as fitting in SharedThumbFit and come back unchanged.
    if (width <= 0 || height <= 0 || natural.cx <= 0 || natural.cy <= 0)
        return;
    Reduced large(SharedThumbFit(natural.cx, natural.cy, kLargeThumbs.side));
    if (!large.From(source, width, height))
        return;
    WriteReduced(kLargeThumbs.folder, key, large);
    const SIZE from = large.Size();
    // Sized from natural, not from the large thumbnail, to avoid rounding twice: 1000 x 300 gives
    // a height of 38, where going through 256 x 77 would give 39.
    Reduced normal(SharedThumbFit(natural.cx, natural.cy, kNormalThumbs.side));
    if (normal.From(large.Context(), from.cx, from.cy))
        WriteReduced(kNormalThumbs.folder, key, normal);
}

void WriteSharedFailure(const SharedThumbKey& key) {
    // The pixel's colour carries nothing: SharedFailureRecorded asks only whether a matching PNG
    // is there.
    const std::uint8_t clear[4] = {};
    WriteToCache(kFailFolder, key, EncodePng(clear, 1, 1, KeyText(key)));
}
