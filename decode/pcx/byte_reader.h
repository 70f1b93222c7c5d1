// The PCX reader's sequential reads: bytes, signed little-endian words, blocks and skips, over
// the bounded byte source, so that each fails at the end of the file instead of inventing
// bytes. The file is taken in windows of 10000 bytes from its start, and a word is never read
// across two of them: such a read fails, and says so (CrossedWindow).
#pragma once

#include "decode/byte_source.h"

#include <cstddef>
#include <cstdint>

class ByteReader {
  public:
    static constexpr std::uint64_t kWindowSize = 10000;

    // Reads source from where it stands, normally its first byte.
    explicit ByteReader(ByteSource& source) : source_(source) {}

    // Each read returns false, leaving *out alone, when the file ends first.
    bool ReadByte(std::uint8_t* out) { return source_.ReadByte(out); }
    // Two bytes, low first, the high one signed (0x00 0x80 is -32768). A word that would cross
    // into the next window returns false.
    bool ReadWord(std::int16_t* out);
    // Copies count bytes; false when the file ends first (what was there is copied).
    bool ReadBytes(std::uint8_t* out, std::size_t count) { return source_.ReadAll(out, count); }
    // Passes over count bytes; false when they reach beyond the end.
    bool SkipBytes(std::uint64_t count) { return source_.Skip(count); }

    // Whether a word read failed because it would have crossed two windows.
    bool CrossedWindow() const { return crossed_; }

  private:
    ByteSource& source_;
    bool crossed_ = false;
};
