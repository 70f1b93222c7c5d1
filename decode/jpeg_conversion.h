// Targa and PPM/PGM pictures are shown through the JPEG path: converted first into the
// temporary JPEG file.
#pragma once

#include <cstdint>

// Writes the Targa (kind 8) or PPM/PGM (kind 9) picture at path to TempJpegPath.
void ConvertToJpeg(const char* path, std::int32_t kind);
