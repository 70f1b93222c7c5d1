// The Orientation of Exif blocks in either byte order, with or without the "Exif" prefix, and
// the blocks that record none: another value, another type, an offset past the end.
#include "decode/exif_orientation.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A little-endian block whose first directory holds the one entry.
std::string LittleBlock(std::uint16_t tag, std::uint16_t type, std::uint16_t value) {
    const auto u16 = [](std::uint16_t v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    };
    return std::string("II*\0\x08\0\0\0", 8) + u16(2) + u16(0x0100) + u16(3) +
           std::string("\x01\0\0\0", 4) + u16(7) + u16(0) + u16(tag) + u16(type) +
           std::string("\x01\0\0\0", 4) + u16(value) + u16(0) + std::string(4, '\0');
}

struct Case {
    const char* what;
    std::string block;
    int orientation;
};

TEST(ExifOrientation, ReadsTheFirstDirectorysTagAndNothingOutsideTheBlock) {
    const std::string big("MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x08\0\0\0\0\0\0", 26);
    const std::string farDirectory("II*\0\xF0\xFF\xFF\xFF", 8);
    const Case cases[] = {
        {"little-endian, the second entry", LittleBlock(0x0112, 3, 3), 3},
        {"big-endian", big, 8},
        {"after the Exif prefix", std::string("Exif\0\0", 6) + LittleBlock(0x0112, 3, 5), 5},
        {"a value beyond 8", LittleBlock(0x0112, 3, 9), 0},
        {"a value of 0", LittleBlock(0x0112, 3, 0), 0},
        {"a LONG, not a SHORT", LittleBlock(0x0112, 4, 6), 0},
        {"no Orientation entry", LittleBlock(0x0113, 3, 6), 0},
        {"cut inside the entry", LittleBlock(0x0112, 3, 6).substr(0, 30), 0},
        {"a directory past the end", farDirectory, 0},
        {"not TIFF", std::string("XX*\0\x08\0\0\0\0\0", 10), 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(c.block.data());
        EXPECT_EQ(ExifOrientation({bytes, c.block.size()}), c.orientation) << c.what;
    }
}

} // namespace
