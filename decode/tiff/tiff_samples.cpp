/*
 * Decodes grey and RGB samples with libtiff and turns them, row by row, into pixels in the target.
 * IsSamplePicture decides which layouts qualify, and ReadSampleRows relies on that answer, because
 * the conversion indexes a pixel's samples without checking again. Strips are read a row at a
 * time, while tiles are first joined into a band of full-width rows; both paths end in the same
 * RowPutter. After a failure the returned count covers just the rows already put.
 */
#include "decode/tiff/tiff_samples.h"

#include "decode/library_rows.h"
#include "decode/tiff/tiff_file.h"
#include "decode/tiff/tiff_pixels.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

int ColoursOf(const TiffLayout& layout) {
    return layout.photometric == PHOTOMETRIC_RGB ? 3 : 1;
}

// One row of samples turned into the target's row r.
class RowPutter {
  public:
    // Four bytes a pixel are enough for either channel count. The allocation can fail without
    // throwing, so Ready must be asked before the first Put.
    RowPutter(const TiffLayout& layout, PictureTarget& target)
        : layout_(layout), target_(target), colours_(ColoursOf(layout)),
          channels_(layout.alpha == TiffAlpha::None ? 3 : 4),
          pixels_(new (std::nothrow) std::uint8_t[std::size_t{4} * layout.width]) {}

    bool Ready() const { return pixels_ != nullptr; }

    void Put(std::uint32_t r, const std::uint8_t* samples) {
        const auto row = static_cast<std::int32_t>(r);
        const auto width = static_cast<std::int32_t>(layout_.width);
        // Samples already laid out as 8-bit red, green, blue need no conversion and go to the
        // target without a copy in pixels_.
        if (layout_.bitsPerSample == 8 && colours_ == 3 && layout_.samplesPerPixel == 3) {
            PutRgbRow(target_, row, samples, width);
            return;
        }
        // libtiff hands 16-bit samples over in the machine's own byte order, so they can be read
        // as integers directly.
        if (layout_.bitsPerSample == 16)
            Convert(reinterpret_cast<const std::uint16_t*>(samples));
        else
            Convert(samples);
        switch (layout_.alpha) {
        case TiffAlpha::None:
            PutRgbRow(target_, row, pixels_.get(), width);
            return;
        case TiffAlpha::Straight:
            PutRgbaRow(target_, row, pixels_.get(), width);
            return;
        case TiffAlpha::Premultiplied:
            PutPremultipliedRow(target_, row, pixels_.get(), width);
            return;
        }
    }

  private:
    template <typename Sample> void Convert(const Sample* samples) {
        const bool inverted = layout_.photometric == PHOTOMETRIC_MINISWHITE;
        const std::size_t step = layout_.samplesPerPixel;
        std::uint8_t* out = pixels_.get();
        // The step is the file's samples per pixel, so extra samples beyond the colours and alpha
        // are passed over.
        for (std::uint32_t x = 0; x < layout_.width; ++x, samples += step, out += channels_) {
            for (int c = 0; c < 3; ++c) {
                const Sample value = samples[colours_ == 3 ? c : 0];
                // The complement is widened to int, so the cast back is needed: an 8-bit 16
                // becomes 239, which is 255 - 16. Grey repeats its one sample in all three
                // colours.
                out[c] = EightBits(inverted ? static_cast<Sample>(~value) : value);
            }
            // Alpha is taken from the sample right after the colours, index 1 for grey and 3 for
            // RGB, and is not inverted even where white is zero.
            if (channels_ == 4)
                out[3] = EightBits(samples[colours_]);
        }
    }

    const TiffLayout& layout_;
    PictureTarget& target_;
    int colours_;
    int channels_;
    std::unique_ptr<std::uint8_t[]> pixels_;
};

// A strip's rows come one at a time, so a picture of one large compressed strip costs one
// row of memory, not the strip's.
TiffRows ReadStripRows(TIFF* tiff, const TiffLayout& layout, RowPutter& putter) {
    TiffRows read;
    const tmsize_t rowBytes = TIFFScanlineSize(tiff);
    if (rowBytes <= 0 || static_cast<std::size_t>(rowBytes) > kTiffMostAllocation)
        return {TiffRows::End::TooLarge, 0};
    std::unique_ptr<std::uint8_t[]> row(new (std::nothrow)
                                            std::uint8_t[static_cast<std::size_t>(rowBytes)]);
    if (!row)
        return {TiffRows::End::TooLarge, 0};
    for (; read.rows < layout.height; ++read.rows) {
        // Rows are asked for in rising order, as compressed strips need. The count grows only
        // after Put, so a failure at row 10 reports rows 0 to 9.
        if (TIFFReadScanline(tiff, row.get(), read.rows, 0) < 0) {
            read.end = TiffRows::End::DataFailed;
            return read;
        }
        putter.Put(read.rows, row.get());
    }
    return read;
}

// The tiles of one band of rows, side by side in `band`; false when one cannot be read.
bool ReadTileBand(TIFF* tiff, const TiffLayout& layout, std::uint32_t top, std::uint8_t* tile,
                  std::uint8_t* band, std::size_t pixelBytes) {
    const std::size_t tileRowBytes = pixelBytes * layout.tileWidth;
    const std::size_t bandRowBytes = pixelBytes * layout.width;
    const std::uint32_t rows = std::min(layout.bandRows, layout.height - top);
    for (std::uint32_t left = 0; left < layout.width; left += layout.tileWidth) {
        if (TIFFReadTile(tiff, tile, left, top, 0, 0) < 0)
            return false;
        // Tiles at the right edge are padded to full width, and only their part inside the picture
        // is copied: 300 pixels in tiles of 128 take 128, 128 and 44.
        const std::size_t bytes = pixelBytes * std::min(layout.tileWidth, layout.width - left);
        for (std::uint32_t i = 0; i < rows; ++i)
            std::memcpy(band + i * bandRowBytes + left * pixelBytes, tile + i * tileRowBytes,
                        bytes);
    }
    return true;
}

TiffRows ReadTileRows(TIFF* tiff, const TiffLayout& layout, RowPutter& putter) {
    const std::size_t pixelBytes = std::size_t{layout.samplesPerPixel} * layout.bitsPerSample / 8;
    const tmsize_t tileBytes = TIFFTileSize(tiff);
    const std::size_t bandBytes = pixelBytes * layout.width * layout.bandRows;
    // A zero tile width would keep ReadTileBand's loop from advancing, and a tile smaller than its
    // rows and columns imply would be read past its end by the copy.
    if (layout.tileWidth == 0 || tileBytes <= 0 ||
        static_cast<std::size_t>(tileBytes) < pixelBytes * layout.tileWidth * layout.bandRows ||
        static_cast<std::size_t>(tileBytes) > kTiffMostAllocation ||
        bandBytes > kTiffMostAllocation)
        return {TiffRows::End::TooLarge, 0};
    std::unique_ptr<std::uint8_t[]> tile(new (std::nothrow)
                                             std::uint8_t[static_cast<std::size_t>(tileBytes)]);
    std::unique_ptr<std::uint8_t[]> band(new (std::nothrow) std::uint8_t[bandBytes]);
    if (!tile || !band)
        return {TiffRows::End::TooLarge, 0};
    TiffRows read;
    for (; read.rows < layout.height; read.rows += layout.bandRows) {
        // One unreadable tile drops its whole band, since no row of it would be complete; the
        // bands before it are already in the target.
        if (!ReadTileBand(tiff, layout, read.rows, tile.get(), band.get(), pixelBytes)) {
            read.end = TiffRows::End::DataFailed;
            return read;
        }
        const std::uint32_t rows = std::min(layout.bandRows, layout.height - read.rows);
        for (std::uint32_t i = 0; i < rows; ++i)
            putter.Put(read.rows + i, band.get() + i * pixelBytes * layout.width);
    }
    // The last step may overshoot when the height is no multiple of the band, so the count is
    // brought back to the height.
    read.rows = layout.height;
    return read;
}

} // namespace

bool IsSamplePicture(const TiffLayout& layout) {
    // Signed and floating-point samples are turned away because Convert reads the bits as unsigned
    // integers.
    if (!layout.hasPhotometric || (layout.bitsPerSample != 8 && layout.bitsPerSample != 16) ||
        (layout.sampleFormat != SAMPLEFORMAT_UINT && layout.sampleFormat != SAMPLEFORMAT_VOID))
        return false;
    if (layout.photometric != PHOTOMETRIC_RGB && layout.photometric != PHOTOMETRIC_MINISBLACK &&
        layout.photometric != PHOTOMETRIC_MINISWHITE)
        return false;
    const int needed = ColoursOf(layout) + (layout.alpha == TiffAlpha::None ? 0 : 1);
    // With one sample per pixel, separate planes and side-by-side samples are the same layout, so
    // either planar setting will do.
    return layout.samplesPerPixel >= needed &&
           (layout.planar == PLANARCONFIG_CONTIG || layout.samplesPerPixel == 1);
}

TiffRows ReadSampleRows(TIFF* tiff, const TiffLayout& layout, PictureTarget& target) {
    RowPutter putter(layout, target);
    if (!putter.Ready())
        return {TiffRows::End::TooLarge, 0};
    return layout.tiled ? ReadTileRows(tiff, layout, putter) : ReadStripRows(tiff, layout, putter);
}
