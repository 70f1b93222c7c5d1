// Any bytes as a BMP file, read by the BMP reader for a caller that draws the surface itself
// and as the view's paint.
#include "decode/bmp/bmp_reader.h"
#include "fuzz/picture_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* name = FuzzPictureFile(data, size);
    ReadBmp(name, false);
    ReadBmp(name, true);
    return 0;
}
