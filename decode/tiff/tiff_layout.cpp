/*
 * Gathers the tags of the current directory into a TiffLayout. Fields read with a plain get keep
 * the struct's initial value when the tag is absent, while the defaulted gets fall back on
 * libtiff's defaults. Alpha and band rows are then derived from what was read.
 */
#include "decode/tiff/tiff_layout.h"

#include <algorithm>

namespace {

// An unspecified extra sample after three colours is alpha, multiplied in, as libtiff's own
// colour conversion takes it.
TiffAlpha AlphaOf(std::uint16_t meaning, std::uint16_t samplesPerPixel) {
    switch (meaning) {
    case EXTRASAMPLE_ASSOCALPHA:
        return TiffAlpha::Premultiplied;
    case EXTRASAMPLE_UNASSALPHA:
        return TiffAlpha::Straight;
    default:
        // Four samples with an unspecified extra count as premultiplied, but two, such as grey and
        // an extra, as no alpha.
        return samplesPerPixel > 3 ? TiffAlpha::Premultiplied : TiffAlpha::None;
    }
}

} // namespace

TiffLayout ReadTiffLayout(TIFF* tiff) {
    TiffLayout layout;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &layout.width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &layout.height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &layout.bitsPerSample);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &layout.samplesPerPixel);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &layout.sampleFormat);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &layout.planar);
    // Zero is itself a valid photometric value, so whether the tag was there is kept apart.
    layout.hasPhotometric = TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &layout.photometric) == 1;
    std::uint16_t* meanings = nullptr;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &layout.extraSamples, &meanings);
    // Only the first extra sample decides the alpha. The array belongs to libtiff and is not freed
    // here.
    if (layout.extraSamples > 0 && meanings)
        layout.alpha = AlphaOf(meanings[0], layout.samplesPerPixel);
    layout.tiled = TIFFIsTiled(tiff) != 0;
    std::uint32_t rows = layout.height;
    if (layout.tiled) {
        TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &layout.tileWidth);
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &rows);
    } else {
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rows);
    }
    // Without a strip tag libtiff answers 4294967295 rows, which a picture 600 high brings down to
    // 600. The lower bound of 1 keeps the band from being empty, and the inner max keeps the
    // clamp's bounds in order at height 0.
    layout.bandRows = std::clamp<std::uint32_t>(rows, 1, std::max<std::uint32_t>(layout.height, 1));
    return layout;
}
