// Any bytes as a TIFF file, read from memory into a picture of its own.
#include "decode/memory_picture.h"
#include "decode/tiff/tiff_reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteSource bytes;
    bytes.OpenBytes({data, size});
    MemoryPicture picture;
    ReadTiff(bytes, picture);
    return 0;
}
