// Targa and PPM/PGM pictures are shown through the JPEG path: converted first into the
// temporary JPEG file.
#pragma once

#include "decode/byte_source.h"

#include <cstdint>

// Converts the Targa (kind 8) or PPM/PGM (kind 9) picture at path into TempJpegPath, made
// afresh, at quality 100. True when the file then holds a JPEG stream to show: the whole
// picture, or the part written before an error ended the conversion (its message told, and
// the rest of the load kept quiet). False when it holds none: the picture was refused, or the
// error came before anything was written. Its message is held (ShowPendingLibraryMessage), so
// that the user reads it beside the new picture's frame or the emptied pane.
bool ConvertToJpeg(const char* path, std::int32_t kind);
// The same for a picture's bytes from a source of the caller's (a file, or bytes in memory).
bool ConvertToJpeg(ByteSource& picture, std::int32_t kind);
