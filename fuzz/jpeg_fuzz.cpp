// Any bytes as a JPEG file, read from memory into a picture of its own by the session every
// JPEG decode runs. The input's length picks the settings the reader decodes with: the fast
// decode of loads that do not draw (slow DCT and fancy upsampling off), or the view's with
// either or both on. The view's thread, its painting and its restart are fuzzed through the
// whole load (load_picture_fuzz).
#include "decode/jpeg/jpeg_reader.h"
#include "decode/memory_picture.h"
#include "state/settings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Prefs.SlowDctFlag = static_cast<std::int32_t>(size % 2);
    Prefs.FancyUpFlag = static_cast<std::int32_t>(size / 2 % 2);
    ByteSource bytes;
    bytes.OpenBytes({data, size});
    MemoryPicture picture;
    ReadJpegPicture(bytes, picture);
    return 0;
}
