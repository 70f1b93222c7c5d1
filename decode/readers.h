// The picture readers, one per kind of file. Each fills the display surface; those given
// displayNow also draw into the view pane. Paths are relative to the current directory.
#pragma once

#include <cstdint>

// Decodes a JPEG file completely before returning; does not draw.
void DecodeJpeg(const char* path);
// Always draws.
void ReadPcx(const char* path);
void ReadGif(const char* path, bool displayNow);
void ReadBmp(const char* path, bool displayNow);
// Writes a Targa (kind 8) or PPM/PGM (kind 9) picture to the temporary JPEG file.
void ConvertToJpeg(const char* path, std::int32_t kind);
