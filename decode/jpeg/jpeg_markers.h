// What a JPEG file's markers record of how its picture is to be seen: the Exif orientation of
// its APP1 marker and the ICC colour profile its APP2 markers carry in chunks.
#pragma once

#include <cstdint>
#include <cstdio> // before jpeglib.h, which uses FILE
#include <jpeglib.h>
#include <vector>

// Keeps those markers for the two below; before the header is read.
void SaveRecordingMarkers(j_decompress_ptr c);

// The orientation of the first Exif APP1 marker (decode/exif_orientation.h); 0 for none.
int JpegOrientation(const jpeg_decompress_struct& c);

// The profile put together from its chunks in the order they number; empty when there is none
// or its chunks do not make one whole: one too short for its header, numbers out of range,
// twice the same, one missing, counts that disagree.
std::vector<std::uint8_t> JpegColourProfile(const jpeg_decompress_struct& c);
