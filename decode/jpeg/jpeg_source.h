// The library's input read from a byte source (a file or bytes in memory), as the library's
// own source reads a stdio stream: the same chunks and the same ends, so that every file
// decodes and warns as it would from a stream.
#pragma once

#include "decode/byte_source.h"

#include <cstdio> // before jpeglib.h, which uses FILE
#include <jpeglib.h>

// Makes bytes the input of c, whose image pool takes the source's buffer. An input without a
// byte is the fatal error JERR_INPUT_EMPTY; one that ends early raises the warning
// JWRN_JPEG_EOF and ends in an end-of-image marker of the source's own, so that the picture
// decodes to its last row. bytes must stay open while c reads.
void ReadJpegFrom(j_decompress_ptr c, ByteSource& bytes);
