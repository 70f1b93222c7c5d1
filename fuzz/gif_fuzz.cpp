// Any bytes through the GIF reader, read as a caller that draws the surface itself reads them
// and as the view's paint reads them.
#include "decode/gif/gif_reader.h"
#include "fuzz/picture_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* name = FuzzPictureFile(data, size);
    ReadGif(name, false);
    ReadGif(name, true);
    return 0;
}
