// The orientation an Exif block records: its TIFF-structured bytes (as in a PNG eXIf chunk: a byte
// order mark, the number 42, the first directory's offset), searched in that first directory.
#pragma once

#include <cstdint>
#include <span>

// Tag 0x0112 of the first directory, 1 to 8; 0 when the block records none, holds another
// value, or is cut short or malformed.
int ExifOrientation(std::span<const std::uint8_t> exif);
