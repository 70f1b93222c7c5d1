/*
 * Reads a signed word unless its two bytes straddle a window's end, as at positions 9999 and
 * 10000.
 */
#include "decode/pcx/byte_reader.h"

bool ByteReader::ReadWord(std::int16_t* out) {
    if (source_.Position() % kWindowSize == kWindowSize - 1) {
        crossed_ = true;
        return false;
    }
    std::uint16_t word = 0;
    if (!source_.ReadU16(&word))
        return false;
    *out = static_cast<std::int16_t>(word);
    return true;
}
