// The GIF reader keeps buffers of its own: the surface itself holds the picture (an interlaced
// one too), and the LZW tables and one row are fixed in size, so nothing grows with the file.
// Its messages go through ReaderErrors as a compression object's would, at the same points.
#include "decode/gif/gif_reader.h"

#include "decode/byte_source.h"
#include "decode/gif/gif_header.h"
#include "decode/gif/gif_lzw.h"
#include "decode/load_failure.h"
#include "decode/reader_errors.h"
#include "decode/row_sink.h"

#include <algorithm>

namespace {

// The rows an interlaced image holds in file order: every 8th from row 0, every 8th from 4,
// every 4th from 2, then the odd rows.
struct InterlacePass {
    std::int32_t first;
    std::int32_t step;
};
constexpr InterlacePass kPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

constexpr std::size_t kMostWidth = 65535; // a 16-bit field of the image descriptor

struct GifRead {
    ByteSource source;
    RowSink sink{false};
    GifImage image;
    std::int32_t fileRow; // the next row in the file's order
    std::uint8_t rowBuffer[kMostWidth];
};

GifRead gif;

// The picture row (0 = top) that the file's row fileRow fills.
std::int32_t PictureRow(std::int32_t fileRow) {
    if (!gif.image.interlaced)
        return fileRow;
    for (const InterlacePass& pass : kPasses) {
        const std::int32_t rows = (gif.image.height - pass.first + pass.step - 1) / pass.step;
        if (fileRow < rows)
            return pass.first + pass.step * fileRow;
        fileRow -= rows;
    }
    return -1;
}

void StartGif() {
    ReadGifHeader(gif.source, &gif.image);
    StartGifData(gif.source, gif.image.inputCodeSize);
}

void ReadRow() {
    const auto width = static_cast<std::size_t>(gif.image.width);
    DecodeGifPixels(gif.rowBuffer, width);
    gif.sink.Put(PictureRow(gif.fileRow), {gif.rowBuffer, width});
    ++gif.fileRow;
}

// The surface for the image, with all 256 entries of its colour map as the palette.
bool BeginSurface() {
    if (!gif.sink.Begin(gif.image.width, gif.image.height, 8))
        return false;
    gif.sink.Palette(gif.image.colorMap, 256);
    return true;
}

// Rows until the picture is whole or an error ends the read. Once the data has ended the
// remaining rows are index 0, as the new bitmap holds them already, so a short file that
// declares a large picture costs no writes. An interlaced picture shows only once it is
// whole: after an error the rows it got are put back to index 0, as the new bitmap held them.
void ReadRows() {
    gif.fileRow = 0;
    while (gif.fileRow < gif.image.height && GifActive && !GifPixelsEnded())
        RunReaderStep(ReadRow);
    if (!GifActive && gif.image.interlaced)
        for (std::int32_t done = 0; done < gif.fileRow; ++done)
            std::ranges::fill(gif.sink.Row(PictureRow(done)), 0);
}

} // namespace

void ReadGif(const char* path, bool displayNow) {
    GifActive = true;
    SetUpReaderErrors();
    gif.sink = RowSink(displayNow);
    if (!gif.source.Open(path)) {
        NoteLoadFailure("the file cannot be opened");
        gif.sink.ShowNothing();
    } else if (!RunReaderStep(StartGif)) {
        gif.sink.ShowNothing();
    } else {
        // Warnings are counted afresh for the image data, so that its first one is shown
        // beside the first one raised before it.
        ReaderErrors.manager.num_warnings = 0;
        if (BeginSurface()) {
            ReadRows();
            gif.sink.Show();
        }
    }
    gif.source.Close();
    GifActive = false;
    ShowPendingLibraryMessage();
}
