/*
 * Finds the Orientation value in an Exif block. ExifOrientation drops the optional prefix, checks
 * the TIFF header and has OrientationIn walk the first directory's entries. Both read through
 * TiffWords, which applies the byte order and refuses reads past the end, so a block cut short
 * before the entry gives 0.
 */
#include "decode/exif_orientation.h"

#include <cstring>

namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr std::size_t kEntryBytes = 12;

// Reads 16- and 32-bit words of the block in its byte order; false past its end.
class TiffWords {
  public:
    TiffWords(std::span<const std::uint8_t> bytes, bool bigEndian)
        : bytes_(bytes), bigEndian_(bigEndian) {}

    bool U16(std::size_t at, std::uint16_t* out) const {
        // Subtracts rather than testing at + 2, which could wrap for a huge offset; the first test
        // keeps the subtraction from going below zero.
        if (at > bytes_.size() || bytes_.size() - at < 2)
            return false;
        *out = static_cast<std::uint16_t>(bigEndian_ ? bytes_[at] << 8 | bytes_[at + 1]
                                                     : bytes_[at + 1] << 8 | bytes_[at]);
        return true;
    }
    bool U32(std::size_t at, std::uint32_t* out) const {
        std::uint16_t first = 0;
        std::uint16_t second = 0;
        if (!U16(at, &first) || !U16(at + 2, &second))
            return false;
        *out =
            bigEndian_ ? std::uint32_t{first} << 16 | second : std::uint32_t{second} << 16 | first;
        return true;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    bool bigEndian_;
};

// The value of the Orientation entry among the directory's count entries at `at`, or 0.
int OrientationIn(const TiffWords& words, std::size_t at, std::uint16_t count) {
    for (std::uint16_t i = 0; i < count; ++i, at += kEntryBytes) {
        std::uint16_t tag = 0;
        std::uint16_t type = 0;
        std::uint16_t value = 0;
        // A short value fills the first two bytes of the entry's value field, at offset 8, in
        // either byte order.
        if (!words.U16(at, &tag) || !words.U16(at + 2, &type) || !words.U16(at + 8, &value))
            return 0;
        // The first entry with the tag decides: a value of 9 gives 0 and later entries are not
        // tried.
        if (tag == kOrientationTag)
            return type == kShortType && value >= 1 && value <= 8 ? value : 0;
    }
    return 0;
}

} // namespace

int ExifOrientation(std::span<const std::uint8_t> exif) {
    constexpr char kExifPrefix[] = {'E', 'x', 'i', 'f', 0, 0};
    // The prefix must go first, because the offsets in the block count from the TIFF header.
    if (exif.size() >= sizeof kExifPrefix && std::memcmp(exif.data(), kExifPrefix, 6) == 0)
        exif = exif.subspan(sizeof kExifPrefix);
    if (exif.size() < 8)
        return 0;
    const bool little = exif[0] == 'I' && exif[1] == 'I';
    const bool big = exif[0] == 'M' && exif[1] == 'M';
    const TiffWords words(exif, big);
    std::uint16_t magic = 0;
    std::uint32_t directory = 0;
    std::uint16_t count = 0;
    if (!(little || big) || !words.U16(2, &magic) || magic != 42 || !words.U32(4, &directory) ||
        !words.U16(directory, &count))
        return 0;
    // Entries follow the two-byte count: a directory at 8 has its first entry at 10.
    return OrientationIn(words, std::size_t{directory} + 2, count);
}
