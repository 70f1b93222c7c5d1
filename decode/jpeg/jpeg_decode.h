// The synchronous JPEG path, for callers that draw the surface themselves.
#pragma once

#include "decode/jpeg/jpeg_decode_apart.h"

// Decodes a JPEG file completely into a 24-bit surface before returning; does not draw.
void DecodeJpeg(const char* path);

// DecodeJpeg's end for a picture of path decoded apart (DecodeJpegApart): the surface takes
// its bitmap over, and decoded is left empty. As in DecodeJpeg, the reload after a restart
// skips the picture that failed, leaving the surface empty (decoded keeps its bitmap then).
void InstallDecodedJpeg(const char* path, DecodedJpeg& decoded);
