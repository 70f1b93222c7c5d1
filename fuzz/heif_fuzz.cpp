// Any bytes as a HEIF file, read from memory into a picture of its own.
#include "decode/heif/heif_reader.h"
#include "decode/memory_picture.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteSource bytes;
    bytes.OpenBytes({data, size});
    MemoryPicture picture;
    ReadHeif(bytes, picture);
    return 0;
}
