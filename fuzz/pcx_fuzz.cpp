// Any bytes through the PCX reader, whatever their first bytes say.
#include "decode/pcx/pcx_reader.h"
#include "fuzz/picture_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadPcx(FuzzPictureFile(data, size));
    return 0;
}
