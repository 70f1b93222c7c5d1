// The GIF reader keeps buffers of its own: the target itself holds the picture (an interlaced
// one too), and the LZW tables and one row are fixed in size, so nothing grows with the file.
// Its messages are raised at the points a compression object's would be.
#include "decode/gif/gif_reader.h"

#include "decode/gif/gif_header.h"
#include "decode/gif/gif_lzw.h"
#include "decode/reader_log.h"

#include <algorithm>
#include <memory>

namespace {

// The rows an interlaced image holds in file order: every 8th from row 0, every 8th from 4,
// every 4th from 2, then the odd rows.
struct InterlacePass {
    std::int32_t first;
    std::int32_t step;
};
constexpr InterlacePass kPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

constexpr std::size_t kMostWidth = 65535; // a 16-bit field of the image descriptor

// The picture row (0 = top) that the file's row fileRow fills.
std::int32_t PictureRow(const GifImage& image, std::int32_t fileRow) {
    if (!image.interlaced)
        return fileRow;
    for (const InterlacePass& pass : kPasses) {
        const std::int32_t rows = (image.height - pass.first + pass.step - 1) / pass.step;
        if (fileRow < rows)
            return pass.first + pass.step * fileRow;
        fileRow -= rows;
    }
    return -1;
}

// The target for the image, with all 256 entries of its colour map as the palette.
bool BeginPicture(const GifImage& image, PictureTarget& target) {
    if (!target.Begin(image.width, image.height, 8))
        return false;
    target.Palette(image.colorMap, 256);
    return true;
}

// The image's rows, one at a time.
struct RowReader {
    RowReader(ByteSource& source, ReaderLog& log, const GifImage& gif, PictureTarget& picture)
        : image(gif), target(picture), lzw(source, log, gif.inputCodeSize) {}

    const GifImage& image;
    PictureTarget& target;
    GifLzw lzw;
    std::int32_t fileRow = 0; // the next row in the file's order
    std::uint8_t rowBuffer[kMostWidth] = {};

    void ReadRows() {
        const auto width = static_cast<std::size_t>(image.width);
        for (; fileRow < image.height && !lzw.Ended(); ++fileRow) {
            lzw.Decode(rowBuffer, width);
            target.Put(PictureRow(image, fileRow), {rowBuffer, width});
        }
    }
    // An interlaced picture shows only once it is whole: the rows it got go back to index 0,
    // as the new picture held them.
    void ClearRows() {
        if (image.interlaced)
            for (std::int32_t done = 0; done < fileRow; ++done)
                std::ranges::fill(target.Row(PictureRow(image, done)), 0);
    }
};

// Rows until the picture is whole or an error ends the read. Once the data has ended the
// remaining rows are index 0, as the new picture holds them already, so a short file that
// declares a large picture costs no writes.
void ReadImage(ByteSource& source, ReaderLog& log, const GifImage& image, PictureTarget& target,
               ReadResult& result) {
    auto rows = std::make_unique<RowReader>(source, log, image, target);
    try {
        rows->ReadRows();
    } catch (const ReadFailed& error) {
        log.Failed(error, result);
        rows->ClearRows();
    }
}

} // namespace

ReadResult ReadGif(ByteSource& source, PictureTarget& target) {
    ReadResult result;
    ReaderLog log;
    GifImage image{};
    try {
        ReadGifHeader(source, log, &image);
    } catch (const ReadFailed& error) {
        log.Failed(error, result);
    }
    if (image.noPixels)
        result.reason = image.noPixels;
    if (result.messageCode == 0 && !image.noPixels && BeginPicture(image, target)) {
        // Warnings are counted afresh for the image data, so that its first one is shown
        // beside the first one raised before it.
        log.NextPart();
        ReadImage(source, log, image, target, result);
        result.outcome = ReadResult::Outcome::Picture;
    }
    log.MoveInto(result);
    return result;
}
