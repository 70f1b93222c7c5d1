// The one decompression object and what a decode holds with it, shared by the synchronous path
// and the background decoder (never both at once), and the library calls they make.
#pragma once

#include <cstdint>
#include <cstdio>
#include <jpeglib.h>

struct JpegDecoder {
    jpeg_decompress_struct object;
    bool created;          // object holds a decompressor to destroy
    std::FILE* file;       // the open input, null when none
    JSAMPARRAY rowBuffer;  // one decoded row, in the library's image pool
    std::int32_t row;      // rows decoded so far
    std::int32_t rateMode; // RateMode when the decode started
    bool paletted;         // the surface takes 8-bit colour indices or grey levels
};

extern JpegDecoder Jpeg;

// The limits every decode runs under, set on a created decompressor: the library's memory
// beyond the surface, and the number of scans (counted in progress, the decoder's own).
void LimitJpegDecode(jpeg_decompress_struct& object, jpeg_progress_mgr& progress);

// Each returns false when a fatal library error left the call; the decode is then abandoned
// where it stands and must only be released.

// Opens path, creates the decompressor and reads the header. False as well (without an error)
// when the file cannot be opened.
bool BeginJpegDecode(const char* path);
// Applies options() to the object and starts decompressing; allocates the row buffer.
bool StartJpegDecompress(void (*options)());
// Decodes every remaining row into the surface.
bool ReadJpegRows();
// Decodes rows into the surface, copying them to the pane at Jpeg.rateMode, until the last
// row or a stop request.
bool ReadJpegRowsPainting();
bool FinishJpegDecode();

// Aborts an unfinished decode, destroys the object and closes the file.
void ReleaseJpegDecode();

// Whether the view context shows 8 bits per pixel, so that the view path makes 8-bit surfaces.
bool PalettedDisplay();
