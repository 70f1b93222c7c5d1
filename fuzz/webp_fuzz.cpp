// Any bytes as a WebP file, read from memory into a picture of its own.
#include "decode/memory_picture.h"
#include "decode/webp/webp_reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteSource bytes;
    bytes.OpenBytes({data, size});
    MemoryPicture picture;
    ReadWebp(bytes, picture);
    return 0;
}
