// What a conversion into the temporary JPEG file reads its picture with: an input module on
// the library's compression object, as the library's own compressor program reads its files.
// Its routines raise their messages through ReaderErrors and run inside RunReaderStep; their
// state lives in their own file, their buffers in the object's image pool.
#pragma once

#include "decode/byte_source.h"

#include <cstdio>
#include <jpeglib.h>

struct ConversionInput {
    // Reads the header from source and sets the object's image width and height, input
    // components, input colour space and data precision. False, with the reason noted as the
    // load's failure, when the picture is larger than the display surface can hold.
    bool (*start)(j_compress_ptr object, ByteSource& source);
    // The next row of samples (red, green, blue, or grey), valid until the next call.
    JSAMPROW (*nextRow)(j_compress_ptr object, ByteSource& source);
};
