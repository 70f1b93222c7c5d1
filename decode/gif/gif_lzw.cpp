#include "decode/gif/gif_lzw.h"

#include "decode/gif/gif_blocks.h"
#include "decode/reader_errors.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kMostCodes = 4096; // codes are at most 12 bits wide
constexpr int kMostCodeSize = 12;

struct LzwState {
    ByteSource* source;
    // Two bytes kept from the previous sub-block, then the current one, since a code may
    // straddle them; a code's three bytes start below lastByte, so they stay inside.
    std::uint8_t buffer[2 + kGifBlockMost + 3];
    int lastByte; // bytes in buffer
    int lastBit;  // bits in buffer
    int curBit;   // the next code's first bit
    bool outOfBlocks;

    int inputCodeSize;
    int clearCode;
    int endCode;
    int codeSize;  // the current code width
    int limitCode; // 2 ^ codeSize
    int maxCode;   // the next free table slot
    bool firstTime;
    int oldCode;
    int firstCode;
    bool ended; // the data has ended: every further pixel is 0

    std::uint16_t prefix[kMostCodes];
    std::uint8_t suffix[kMostCodes];
    // A code's expansion, last pixel first. Each table entry's prefix is a lower code, so a
    // chain holds fewer than kMostCodes entries.
    std::uint8_t stack[kMostCodes];
    int stackSize;
};

LzwState lzw;

void ResetTable() {
    lzw.codeSize = lzw.inputCodeSize + 1;
    lzw.limitCode = 2 * lzw.clearCode;
    lzw.maxCode = lzw.clearCode + 2;
    lzw.stackSize = 0;
}

// The end of the sub-blocks reads as an end code.
int DataEnded() {
    ReaderWarning(GifDataEnded);
    return lzw.endCode;
}

int ReadCode() {
    while (lzw.curBit + lzw.codeSize > lzw.lastBit) {
        if (lzw.outOfBlocks)
            return DataEnded();
        lzw.buffer[0] = lzw.buffer[lzw.lastByte - 2];
        lzw.buffer[1] = lzw.buffer[lzw.lastByte - 1];
        const int count = static_cast<int>(ReadGifBlock(*lzw.source, lzw.buffer + 2));
        if (count == 0) {
            lzw.outOfBlocks = true;
            return DataEnded();
        }
        lzw.curBit = lzw.curBit - lzw.lastBit + 16;
        lzw.lastByte = 2 + count;
        lzw.lastBit = 8 * lzw.lastByte;
    }
    const std::uint8_t* at = lzw.buffer + lzw.curBit / 8;
    const std::uint32_t bits = at[0] | at[1] << 8 | at[2] << 16;
    const int code = static_cast<int>(bits >> (lzw.curBit % 8)) & ((1 << lzw.codeSize) - 1);
    lzw.curBit += lzw.codeSize;
    return code;
}

// A clear code (or the data's start): a fresh table, and the first code after it, which must
// be a raw pixel.
int StartOver() {
    ResetTable();
    int code = ReadCode();
    while (code == lzw.clearCode)
        code = ReadCode();
    if (code > lzw.clearCode) {
        ReaderWarning(GifBadCode);
        code = 0;
    }
    lzw.oldCode = lzw.firstCode = code;
    return code;
}

// The end code before the picture is complete: the rest of the data is passed over.
int EndEarly() {
    if (!lzw.outOfBlocks) {
        SkipGifBlocks(*lzw.source);
        lzw.outOfBlocks = true;
    }
    ReaderWarning(GifEarlyEndCode);
    lzw.ended = true;
    return 0;
}

void AddEntry() {
    if (lzw.maxCode >= kMostCodes)
        return;
    lzw.prefix[lzw.maxCode] = static_cast<std::uint16_t>(lzw.oldCode);
    lzw.suffix[lzw.maxCode] = static_cast<std::uint8_t>(lzw.firstCode);
    if (++lzw.maxCode >= lzw.limitCode && lzw.codeSize < kMostCodeSize) {
        ++lzw.codeSize;
        lzw.limitCode *= 2;
    }
}

// Decodes one code: answers its expansion's first pixel and stacks the others.
int DecodeCode() {
    if (lzw.firstTime) {
        lzw.firstTime = false;
        return StartOver();
    }
    int code = ReadCode();
    if (code == lzw.clearCode)
        return StartOver();
    if (code == lzw.endCode)
        return EndEarly();
    int incode = code;
    if (code >= lzw.maxCode) {
        // The entry being made (the previous string and its own first pixel), or beyond it.
        if (code > lzw.maxCode) {
            ReaderWarning(GifBadCode);
            incode = 0;
        }
        lzw.stack[lzw.stackSize++] = static_cast<std::uint8_t>(lzw.firstCode);
        code = lzw.oldCode;
    }
    while (code >= lzw.clearCode) {
        lzw.stack[lzw.stackSize++] = lzw.suffix[code];
        code = lzw.prefix[code];
    }
    lzw.firstCode = code;
    AddEntry();
    lzw.oldCode = incode;
    return code;
}

} // namespace

void StartGifData(ByteSource& source, int inputCodeSize) {
    lzw.source = &source;
    std::memset(lzw.buffer, 0, sizeof lzw.buffer);
    lzw.lastByte = 2;
    lzw.lastBit = 0;
    lzw.curBit = 0;
    lzw.outOfBlocks = false;
    lzw.inputCodeSize = inputCodeSize;
    lzw.clearCode = 1 << inputCodeSize;
    lzw.endCode = lzw.clearCode + 1;
    lzw.firstTime = true;
    lzw.ended = false;
    ResetTable();
}

void DecodeGifPixels(std::uint8_t* out, std::size_t count) {
    std::uint8_t* const end = out + count;
    while (out < end) {
        if (lzw.ended) {
            std::fill(out, end, 0);
            return;
        }
        if (lzw.stackSize == 0) {
            *out++ = static_cast<std::uint8_t>(DecodeCode());
            continue;
        }
        const int take = static_cast<int>(std::min<std::ptrdiff_t>(lzw.stackSize, end - out));
        for (int i = 0; i < take; ++i)
            *out++ = lzw.stack[--lzw.stackSize];
    }
}

bool GifPixelsEnded() {
    return lzw.ended;
}
