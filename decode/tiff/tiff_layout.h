// What the first directory of a TIFF file says of its picture, as the readers of its rows
// need it.
#pragma once

#include <cstdint>
#include <tiffio.h>

// How the file means its alpha samples: none, colours not multiplied by the alpha, or
// colours multiplied by it already.
enum class TiffAlpha { None, Straight, Premultiplied };

struct TiffLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t bitsPerSample = 1;
    std::uint16_t samplesPerPixel = 1;
    std::uint16_t sampleFormat = SAMPLEFORMAT_UINT;
    std::uint16_t planar = PLANARCONFIG_CONTIG;
    bool hasPhotometric = false;
    std::uint16_t photometric = 0;
    std::uint16_t extraSamples = 0;
    TiffAlpha alpha = TiffAlpha::None;
    bool tiled = false;
    // Rows decoded together: a strip's rows, or a tile's, at most the picture's height.
    std::uint32_t bandRows = 1;
    std::uint32_t tileWidth = 0;
};

TiffLayout ReadTiffLayout(TIFF* tiff);

// The rows a reader put into its target, and how its reading ended.
struct TiffRows {
    enum class End {
        Whole,      // every row is there
        DataFailed, // libtiff failed on the data at row `rows`
        TooLarge,   // a strip or tile would take more memory than a band may
    };
    End end = End::Whole;
    std::uint32_t rows = 0;
};
