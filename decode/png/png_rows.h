// The scanlines the PNG library hands over, put into the target's rows: palette indices
// (packed 1, 2 or 4 to a byte, or one byte each) into an 8-bit picture; red, green, blue, with
// alpha or without, at 8 bits, or with alpha at 16 bits, into a 24-bit one. An interlaced
// image's scanline holds one pass's pixels of its row, which land in their own columns.
#pragma once

#include "decode/memory_picture.h"
#include "decode/picture_target.h"

#include <cstdint>
#include <vector>

enum class PngSamples {
    Indices, // at the file's bit depth
    Rgb8,
    Rgba8,
    Rgba16, // in the machine's byte order
};

class PngRows {
  public:
    // For width-pixel rows of the given kind; bitDepth is that of the indices.
    PngRows(PngSamples samples, int bitDepth, std::uint32_t width, bool interlaced);

    // The bytes a scanline takes at most: a whole row's.
    std::size_t ScanlineBytes() const;
    // Puts the scanline of the given pass (0 for a file without interlacing; Adam7's 1 to 7
    // counted from 0 otherwise) into picture row r (0 = top).
    void Put(PictureTarget& target, std::int32_t r, int pass, const std::uint8_t* scanline);

  private:
    struct Columns {
        std::uint32_t first;
        std::uint32_t step;
    };
    Columns ColumnsOf(int pass) const;
    // The scanline at 8 bits a sample; indices one to a byte.
    const std::uint8_t* Widened(const std::uint8_t* scanline, std::uint32_t pixels);
    void Scatter(std::span<std::uint8_t> row, const std::uint8_t* pixels, std::uint32_t count,
                 Columns columns, std::size_t pixelBytes) const;

    PngSamples samples_;
    int bitDepth_;
    std::uint32_t width_;
    bool interlaced_;
    std::vector<std::uint8_t> widened_;
    // One pass's pixels in the target's 24-bit order, before they go to their columns.
    MemoryPicture passRow_;
};
