// Any bytes through the PCX reader, whatever their first bytes say, read from memory into a
// picture of its own.
#include "decode/memory_picture.h"
#include "decode/pcx/pcx_reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteSource bytes;
    bytes.OpenBytes({data, size});
    MemoryPicture picture;
    ReadPcx(bytes, picture);
    return 0;
}
