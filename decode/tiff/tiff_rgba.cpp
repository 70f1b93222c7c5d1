/*
 * Lets libtiff turn the picture into packed 32-bit pixels, a band at a time, and passes each
 * finished row to the target. Begin must succeed before ReadRows, since the image state it sets up
 * is what every band is read through and what the destructor releases.
 */
#include "decode/tiff/tiff_rgba.h"

#include "decode/tiff/tiff_file.h"
#include "decode/tiff/tiff_pixels.h"

#include <algorithm>
#include <memory>
#include <new>

ColourConversion::~ColourConversion() {
    if (begun_)
        TIFFRGBAImageEnd(&image_);
}

bool ColourConversion::Begin(TIFF* tiff, std::string* why) {
    char message[1024] = {};
    // The 1 makes libtiff stop at a read error, so that ReadRows sees damaged data as a failed
    // band.
    begun_ = TIFFRGBAImageBegin(&image_, tiff, 1, message) != 0;
    if (!begun_)
        *why = message;
    // Rows as stored: the orientation is the result's to hand on, not the conversion's.
    image_.orientation = ORIENTATION_TOPLEFT;
    image_.req_orientation = ORIENTATION_TOPLEFT;
    return begun_;
}

TiffRows ColourConversion::ReadRows(const TiffLayout& layout, PictureTarget& target) {
    const std::size_t bandPixels = std::size_t{layout.width} * layout.bandRows;
    if (bandPixels > kTiffMostAllocation / 4)
        return {TiffRows::End::TooLarge, 0};
    std::unique_ptr<std::uint32_t[]> band(new (std::nothrow) std::uint32_t[bandPixels]);
    if (!band)
        return {TiffRows::End::TooLarge, 0};
    TiffRows read;
    const auto width = static_cast<std::int32_t>(layout.width);
    for (; read.rows < layout.height; read.rows += layout.bandRows) {
        const std::uint32_t rows = std::min(layout.bandRows, layout.height - read.rows);
        image_.row_offset = static_cast<int>(read.rows);
        if (!TIFFRGBAImageGet(&image_, band.get(), layout.width, rows)) {
            read.end = TiffRows::End::DataFailed;
            return read;
        }
        for (std::uint32_t i = 0; i < rows; ++i)
            PutPackedRow(target, static_cast<std::int32_t>(read.rows + i),
                         band.get() + std::size_t{i} * layout.width, width);
    }
    // Whole bands can step past the end: 100 rows in bands of 64 count 0, 64, 128, so the count is
    // set back to 100.
    read.rows = layout.height;
    return read;
}
