// The file's header becomes the surface's (rows bottom-up, no compression), its colour table
// the palette, its pixel array the surface's pixels: read in one piece when the file keeps
// the surface's own layout, decoded row by row otherwise. A file this reader refuses leaves
// the surface without a picture and the pane empty; it shows no message (the reason is kept
// as the load's failure for the picture dump).
#include "decode/bmp/bmp_reader.h"

#include "decode/bmp/bmp_layout.h"
#include "decode/bmp/bmp_pixels.h"
#include "decode/bmp/bmp_rle.h"
#include "decode/byte_source.h"
#include "decode/load_failure.h"
#include "decode/row_sink.h"

#include <string>

namespace {

constexpr int kMaxColors = 256;

ByteSource bmpFile;
BmpLayout layout;

// The colour table's entries (blue, green, red, then a fourth byte unless the entries are 3 bytes)
// as red, green, blue; entries the file does not hold stay black.
void InstallColors(RowSink& sink) {
    std::uint8_t rgb[3 * kMaxColors] = {};
    std::uint8_t entry[4] = {};
    bmpFile.SeekTo(layout.colorsAt);
    for (int i = 0; i < layout.colorCount; ++i) {
        if (!bmpFile.ReadAll(entry, static_cast<std::size_t>(layout.colorBytes)))
            break;
        rgb[3 * i] = entry[2];
        rgb[3 * i + 1] = entry[1];
        rgb[3 * i + 2] = entry[0];
    }
    sink.Palette(rgb, layout.colorCount);
}

void ReadPixels(RowSink& sink) {
    bmpFile.SeekTo(layout.pixelsAt);
    switch (layout.pixels) {
    case BmpPixels::Plain:
        ReadPlainPixels(bmpFile, layout, sink);
        return;
    case BmpPixels::TwoBit:
    case BmpPixels::BitFields:
        ReadConvertedPixels(bmpFile, layout, sink);
        return;
    case BmpPixels::Rle8:
    case BmpPixels::Rle4:
        ReadRlePixels(bmpFile, layout, sink);
        return;
    }
}

void Refuse(RowSink& sink, const std::string& reason) {
    NoteLoadFailure(reason);
    sink.ShowNothing();
}

} // namespace

void ReadBmp(const char* path, bool displayNow) {
    RowSink sink(displayNow);
    std::string refusal;
    if (!bmpFile.Open(path)) {
        Refuse(sink, "the file cannot be opened");
        return;
    }
    if (!ReadBmpLayout(bmpFile, &layout, &refusal))
        Refuse(sink, refusal);
    else if (sink.Begin(layout.surface)) {
        if (layout.colorCount > 0)
            InstallColors(sink);
        ReadPixels(sink);
        sink.Show();
    }
    bmpFile.Close();
}
