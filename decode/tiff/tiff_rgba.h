// Every other picture libtiff turns into colours itself (palettes, 1 to 4-bit grey, CMYK,
// YCbCr, CIELab, LogLuv, planes apart): its colour conversion, one band of rows (a strip's,
// or a row of tiles) at a time, the rows as stored, not turned by the orientation.
#pragma once

#include "decode/picture_target.h"
#include "decode/tiff/tiff_layout.h"

#include <string>

class ColourConversion {
  public:
    ColourConversion() = default;
    ~ColourConversion();
    ColourConversion(const ColourConversion&) = delete;
    ColourConversion& operator=(const ColourConversion&) = delete;

    // Sets up libtiff's conversion of the picture; false, with libtiff's reason in *why, when
    // it cannot convert it.
    bool Begin(TIFF* tiff, std::string* why);
    // Every row into the target (whose Begin took the picture's size), until the data fails.
    TiffRows ReadRows(const TiffLayout& layout, PictureTarget& target);

  private:
    TIFFRGBAImage image_ = {};
    bool begun_ = false;
};
