// What a conversion into the temporary JPEG file reads its picture with: an input module on
// the library's compression object, as the library's own compressor program reads its files.
// Its routines run inside the conversion's library steps and call the library only to take
// memory from the object's image pool, where they keep their state too (object->client_data);
// their errors are thrown (FailRead, decode/reader_log.h), never passed through the library.
#pragma once

#include "decode/byte_source.h"
#include "decode/reader_log.h"

#include <cstdio>
#include <jpeglib.h>
#include <new>
#include <type_traits>

struct ConversionInput {
    // Reads the header from source and sets the object's image width and height, input
    // components, input colour space and data precision; its traces go into log. False, with
    // the reason noted as the load's failure, when the picture is larger than the display
    // surface can hold.
    bool (*start)(j_compress_ptr object, ByteSource& source, ReaderLog& log);
    // The next row of samples (red, green, blue, or grey), valid until the next call.
    JSAMPROW (*nextRow)(j_compress_ptr object, ByteSource& source);
};

// An input's state, which start made and nextRow finds.
template <typename State> State& InputState(j_compress_ptr object) {
    return *static_cast<State*>(object->client_data);
}

// An input's state, made afresh in the object's image pool and kept in its client_data: start
// makes it, nextRow finds it. The pool frees it with the picture, so it must need no
// destructor.
template <typename State> State& MakeInputState(j_compress_ptr object) {
    static_assert(std::is_trivially_destructible_v<State>);
    void* memory = object->mem->alloc_small(reinterpret_cast<j_common_ptr>(object), JPOOL_IMAGE,
                                            sizeof(State));
    object->client_data = new (memory) State{};
    return InputState<State>(object);
}
