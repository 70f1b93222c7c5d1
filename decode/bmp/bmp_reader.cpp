// The file's header becomes the target's (rows bottom-up, no compression), its colour table
// the palette, its pixel array the target's pixels: read in one piece when the file keeps
// the target's own layout, decoded row by row otherwise.
#include "decode/bmp/bmp_reader.h"

#include "decode/bmp/bmp_layout.h"
#include "decode/bmp/bmp_pixels.h"
#include "decode/bmp/bmp_rle.h"

namespace {

constexpr int kMaxColors = 256;

// The colour table's entries (blue, green, red, then a fourth byte unless the entries are 3
// bytes) as red, green, blue; entries the file does not hold stay black.
void InstallColors(ByteSource& file, const BmpLayout& layout, PictureTarget& target) {
    std::uint8_t rgb[3 * kMaxColors] = {};
    std::uint8_t entry[4] = {};
    file.SeekTo(layout.colorsAt);
    for (int i = 0; i < layout.colorCount; ++i) {
        if (!file.ReadAll(entry, static_cast<std::size_t>(layout.colorBytes)))
            break;
        rgb[3 * i] = entry[2];
        rgb[3 * i + 1] = entry[1];
        rgb[3 * i + 2] = entry[0];
    }
    target.Palette(rgb, layout.colorCount);
}

void ReadPixels(ByteSource& file, const BmpLayout& layout, PictureTarget& target) {
    file.SeekTo(layout.pixelsAt);
    switch (layout.pixels) {
    case BmpPixels::Plain:
        ReadPlainPixels(file, layout, target);
        return;
    case BmpPixels::TwoBit:
    case BmpPixels::BitFields:
        ReadConvertedPixels(file, layout, target);
        return;
    case BmpPixels::Rle8:
    case BmpPixels::Rle4:
        ReadRlePixels(file, layout, target);
        return;
    }
}

} // namespace

ReadResult ReadBmp(ByteSource& file, PictureTarget& target) {
    BmpLayout layout;
    ReadResult result;
    if (!ReadBmpLayout(file, &layout, &result.reason) || !target.Begin(layout.surface))
        return result;
    if (layout.colorCount > 0)
        InstallColors(file, layout, target);
    ReadPixels(file, layout, target);
    result.outcome = ReadResult::Outcome::Picture;
    return result;
}
