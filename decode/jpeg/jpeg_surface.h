// How the decompressor's output becomes the display surface: its header, its rows and, on
// 8-bit displays, its palette.
#pragma once

#include "decode/jpeg/jpeg_session.h"

#include <cstdint>
#include <cstdio>
#include <jpeglib.h>

// The header for the started decompression of s: 8 bits per pixel when paletted, else 24.
// A picture beyond the surface's size cap gets the empty header, and NewSurface then makes
// no bitmap.
void SetUpJpegSurface(const JpegSession& s);
// The header fields of a JPEG picture of that size, 8 bits per pixel when paletted, else 24.
void SetJpegSurfaceHeader(std::int32_t width, std::int32_t height, bool paletted);
// The surface's rows as a session's target, once NewSurface has made them (none when it
// could not): an 8-bit surface takes the samples as they are.
JpegRows SurfaceJpegRows();
// One decoded row of c as a true-colour row of blue, green, red: RGB reversed, CMYK converted
// to true colour, grey g as g, g, g.
void ConvertJpegRow(const jpeg_decompress_struct& c, const JSAMPLE* row, std::uint8_t* out);
// The 256 colours of a paletted picture, red, green, blue each: the library's colour map, or
// the grey ramp for a grey one.
void JpegPaletteColours(const jpeg_decompress_struct& c, std::uint8_t (&colours)[256 * 3]);
// Installs them as the surface's palette.
void BuildJpegPalette(const jpeg_decompress_struct& c);
