// A reader called on bytes in memory, into a picture of its own, and the picture's rows read
// back: what the tests of the readers as functions share.
#pragma once

#include "decode/memory_picture.h"
#include "decode/picture_reader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reader_bytes {

inline ReadResult ReadBytes(PictureReader reader, const std::string& bytes,
                            MemoryPicture& picture) {
    ByteSource source;
    source.OpenBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    return reader(source, picture);
}

// The first used bytes of picture row r (0 = top).
inline std::vector<std::uint8_t> RowOf(MemoryPicture& picture, int r, std::size_t used) {
    const std::span<std::uint8_t> row = picture.Row(r);
    return {row.begin(), row.begin() + static_cast<std::ptrdiff_t>(used)};
}

} // namespace reader_bytes
