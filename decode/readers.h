// The picture readers, one per kind of file, and the stop of a background decode. Each fills
// the display surface; those given displayNow, and the background decoder, also draw into the
// view pane. Paths are relative to the current directory.
#pragma once

#include <cstdint>

// Starts decoding a JPEG file on the background decoder and returns at once; draws.
void StartJpegDecode(const char* path);
// Decodes a JPEG file completely before returning; does not draw.
void DecodeJpeg(const char* path);
// Always draws.
void ReadPcx(const char* path);
void ReadGif(const char* path, bool displayNow);
void ReadBmp(const char* path, bool displayNow);
// Writes a Targa (kind 8) or PPM/PGM (kind 9) picture to the temporary JPEG file.
void ConvertToJpeg(const char* path, std::int32_t kind);

// Stops a running background decode and waits until it has ended.
void StopDecode();
