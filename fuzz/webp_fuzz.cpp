// Any bytes as a WebP file, read from memory into a picture of its own: whole, and as a view
// that shows it at a third of its size, which the library then decodes reduced.
#include "decode/memory_picture.h"
#include "decode/webp/webp_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

class ReducedPicture : public MemoryPicture {
  public:
    SIZE DecodeSize(std::int32_t width, std::int32_t height, int) const override {
        return {std::max(1, width / 3), std::max(1, height / 3)};
    }
};

template <class Picture> void Read(const std::uint8_t* data, std::size_t size) {
    ByteSource bytes;
    bytes.OpenBytes({data, size});
    Picture picture;
    ReadWebp(bytes, picture);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Read<MemoryPicture>(data, size);
    Read<ReducedPicture>(data, size);
    return 0;
}
