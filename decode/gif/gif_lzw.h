// The LZW decoder of a GIF image: codes of growing width read from the data sub-blocks,
// expanded into colour indices. Damaged data is warned about in the read's log and decoded
// as well as it can be; the file ending inside a sub-block ends the read (FailRead).
#pragma once

#include "decode/byte_source.h"
#include "decode/gif/gif_blocks.h"
#include "decode/reader_log.h"

#include <cstddef>
#include <cstdint>

class GifLzw {
  public:
    // Starts on the data sub-blocks that follow the initial code size (2 to 11).
    GifLzw(ByteSource& source, ReaderLog& log, int inputCodeSize);

    // Decodes the next count pixels into out. Once the data has ended (its end code, or its
    // sub-blocks run out) every further pixel is 0.
    void Decode(std::uint8_t* out, std::size_t count);
    // Whether the data has ended, so that every further pixel is 0.
    bool Ended() const { return ended_; }

  private:
    static constexpr int kMostCodes = 4096; // codes are at most 12 bits wide

    void ResetTable();
    int DataEnded();
    int ReadCode();
    int StartOver();
    int EndEarly();
    void AddEntry();
    int DecodeCode();

    ByteSource& source_;
    ReaderLog& log_;
    // Two bytes kept from the previous sub-block, then the current one, since a code may
    // straddle them; a code's three bytes start below lastByte_, so they stay inside.
    std::uint8_t buffer_[2 + kGifBlockMost + 3] = {};
    int lastByte_ = 2; // bytes in buffer_
    int lastBit_ = 0;  // bits in buffer_
    int curBit_ = 0;   // the next code's first bit
    bool outOfBlocks_ = false;

    int inputCodeSize_;
    int clearCode_;
    int endCode_;
    int codeSize_ = 0;  // the current code width
    int limitCode_ = 0; // 2 ^ codeSize_
    int maxCode_ = 0;   // the next free table slot
    bool firstTime_ = true;
    int oldCode_ = 0;
    int firstCode_ = 0;
    bool ended_ = false; // the data has ended: every further pixel is 0

    std::uint16_t prefix_[kMostCodes] = {};
    std::uint8_t suffix_[kMostCodes] = {};
    // A code's expansion, last pixel first. Each table entry's prefix is a lower code, so a
    // chain holds fewer than kMostCodes entries.
    std::uint8_t stack_[kMostCodes] = {};
    int stackSize_ = 0;
};
