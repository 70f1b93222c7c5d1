// The Orientation tag of an Exif block: the TIFF-structured bytes a picture file keeps its
// camera metadata in.
#pragma once

#include <cstdint>
#include <span>

// The first directory's Orientation (1 to 8), or 0 when the block records none, holds another
// value, or is cut short. The block starts with its TIFF header ("II" or "MM"), or with the
// "Exif\0\0" that some writers put before it. Every offset is checked against the block.
int ExifOrientation(std::span<const std::uint8_t> exif);
