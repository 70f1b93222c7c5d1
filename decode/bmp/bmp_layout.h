// What a BMP file's headers say, checked against the file before anything is made for it:
// where its colour table and pixel array lie, how its pixels are stored, and the header of
// the surface they are shown in.
#pragma once

#include "decode/byte_source.h"
#include "platform/win32.h"

#include <cstdint>
#include <string>

// How the pixel array is read into the surface.
enum class BmpPixels {
    Plain,     // rows as the surface keeps them (1, 4, 8, 16, 24, 32 bits, no compression)
    TwoBit,    // 2-bit indices, widened into an 8-bit surface
    Rle8,      // run-length coded 8-bit indices, into an 8-bit surface
    Rle4,      // run-length coded 4-bit indices, into a 4-bit surface
    BitFields, // 16- or 32-bit pixels with channel masks, into a 24-bit surface
};

struct BmpLayout {
    BITMAPINFOHEADER surface; // the surface's header: BI_RGB, the file's signed height
    BmpPixels pixels;
    int fileBits;           // bits per pixel in the file
    bool topDown;           // the file stores its top row first
    std::int64_t rows;      // the picture's height, cut to the rows the data reaches
    std::uint32_t masks[3]; // red, green, blue of BitFields pixels
    std::uint64_t colorsAt; // the colour table's offset
    int colorBytes;         // 4 per entry, 3 after the 12-byte header
    int colorCount;         // entries to install (at most 256), 0 for none
    std::uint64_t pixelsAt; // the pixel array's offset

    // The picture row (0 = top) of the file's row y (0 = the first it stores).
    std::int32_t PictureRow(std::int64_t y) const {
        return static_cast<std::int32_t>(topDown ? y : rows - 1 - y);
    }
};

// Reads the file and info headers (the 12-, 16-, 40-, 52-, 56-, 64-, 108- and 124-byte forms)
// and the masks after a 40-byte header. False, with the reason, for a form, depth or
// compression this reader does not take, and for a header that contradicts itself or the
// file (a colour count beyond what the depth indexes, offsets inside the headers or past the
// end of the file).
bool ReadBmpLayout(ByteSource& file, BmpLayout* layout, std::string* refusal);
