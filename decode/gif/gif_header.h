// A GIF file from its signature up to its first image's pixel data: the screen, the colour
// tables, the blocks before the image and the image descriptor. Its warnings go into the
// read's log; an error ends the read (FailRead).
#pragma once

#include "decode/byte_source.h"
#include "decode/reader_log.h"

#include <cstdint>

struct GifImage {
    std::int32_t width;
    std::int32_t height;
    bool interlaced;
    int inputCodeSize; // 2 to 11
    // 256 entries of red, green, blue: the global table, the local one written over its first
    // entries; black where the file sets none.
    std::uint8_t colorMap[256 * 3];
    // Why the picture has no pixels, once its descriptor is read; null when it has some.
    const char* noPixels;
};

// Reads source from its start to the first byte of the image's data sub-blocks.
void ReadGifHeader(ByteSource& source, ReaderLog& log, GifImage* image);
