// How the decompressor's output becomes the display surface: its header, its rows and, on
// 8-bit displays, its palette.
#pragma once

#include <cstdint>
#include <jpeglib.h>

// The header for the started decompression: 8 bits per pixel when it quantises, else 24.
// A picture beyond the surface's size cap gets the empty header, and NewSurface then makes
// no bitmap.
void SetUpJpegSurface();
// Converts one decoded row into surface row r (0 = top): colour indices as they are, RGB as
// blue, green, red, CMYK converted to true colour, grey g as g, g, g.
void StoreJpegRow(std::int32_t r, const JSAMPLE* row);
// The 256 colours of a quantised picture: the library's colour map, or the grey ramp for a
// grey one.
void BuildJpegPalette();
