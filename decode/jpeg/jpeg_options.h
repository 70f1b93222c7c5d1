// The decompression options of the two paths, applied after the header is read.
#pragma once

#include <cstdio>
#include <jpeglib.h>

// The view path: quantised to a palette on 8-bit displays (dithering and passes from the
// settings), DCT method and upsampling from the settings.
void SetJpegOptions();
// The synchronous path: fast integer DCT, plain upsampling, no quantisation.
void SetFastJpegOptions();
// The same options on another decompressor (a decode apart from the shared one).
void ApplyFastJpegOptions(jpeg_decompress_struct& c);
