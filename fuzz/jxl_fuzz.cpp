// Any bytes as a JPEG XL file, read from memory into a picture of its own.
#include "decode/jxl/jxl_reader.h"
#include "decode/memory_picture.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteSource bytes;
    bytes.OpenBytes({data, size});
    MemoryPicture picture;
    ReadJxl(bytes, picture);
    return 0;
}
