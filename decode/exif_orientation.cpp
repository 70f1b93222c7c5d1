#include "decode/exif_orientation.h"

#include <cstddef>

namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr std::size_t kEntryBytes = 12;

// Numbers in the block's byte order; every read is checked against its end.
struct ExifBytes {
    std::span<const std::uint8_t> bytes;
    bool bigEndian = false;

    bool Holds(std::size_t at, std::size_t count) const {
        return at <= bytes.size() && count <= bytes.size() - at;
    }
    std::uint32_t Number(std::size_t at, std::size_t count) const {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t from = bigEndian ? at + i : at + count - 1 - i;
            value = value << 8 | bytes[from];
        }
        return value;
    }
    std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(Number(at, 2)); }
    std::uint32_t U32(std::size_t at) const { return Number(at, 4); }
};

} // namespace

int ExifOrientation(std::span<const std::uint8_t> exif) {
    ExifBytes block{exif};
    if (!block.Holds(0, 8))
        return 0;
    if (exif[0] == 'M' && exif[1] == 'M')
        block.bigEndian = true;
    else if (exif[0] != 'I' || exif[1] != 'I')
        return 0;
    if (block.U16(2) != 42)
        return 0;
    const std::size_t directory = block.U32(4);
    if (!block.Holds(directory, 2))
        return 0;
    const std::size_t entries = block.U16(directory);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = directory + 2 + i * kEntryBytes;
        if (!block.Holds(entry, kEntryBytes))
            return 0;
        if (block.U16(entry) != kOrientationTag)
            continue;
        if (block.U16(entry + 2) != kShortType || block.U32(entry + 4) < 1)
            return 0;
        const std::uint16_t value = block.U16(entry + 8);
        return value >= 1 && value <= 8 ? value : 0;
    }
    return 0;
}
