// How the decompressor's output becomes the display surface: its header, its rows and, on
// 8-bit displays, its palette.
#pragma once

#include <cstdint>
#include <cstdio>
#include <jpeglib.h>

// The header for the started decompression: 8 bits per pixel when paletted, else 24.
// A picture beyond the surface's size cap gets the empty header, and NewSurface then makes
// no bitmap.
void SetUpJpegSurface();
// The header fields of a JPEG picture of that size, 8 bits per pixel when paletted, else 24.
void SetJpegSurfaceHeader(std::int32_t width, std::int32_t height, bool paletted);
// Where row r is decoded: straight into the surface when the library's samples are already
// the surface's bytes (colour indices, grey levels of an 8-bit surface, blue, green, red),
// else rowBuffer.
JSAMPROW JpegRowTarget(std::int32_t r, JSAMPROW rowBuffer);
// Converts one decoded row into surface row r (0 = top), unless it was decoded there: RGB as
// blue, green, red, CMYK converted to true colour, grey g as g, g, g (8-bit:
// g).
void StoreJpegRow(std::int32_t r, const JSAMPLE* row);
// One decoded row of c as a true-colour row of blue, green, red (StoreJpegRow's conversion).
void ConvertJpegRow(const jpeg_decompress_struct& c, const JSAMPLE* row, std::uint8_t* out);
// The 256 colours of a paletted picture: the library's colour map, or the grey ramp for a
// grey one.
void BuildJpegPalette();
