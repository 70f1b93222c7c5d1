#include "decode/gif/gif_lzw.h"

#include "decode/reader_messages.h"

#include <algorithm>

namespace {

constexpr int kMostCodeSize = 12;

} // namespace

GifLzw::GifLzw(ByteSource& source, ReaderLog& log, int inputCodeSize)
    : source_(source), log_(log), inputCodeSize_(inputCodeSize), clearCode_(1 << inputCodeSize),
      endCode_(clearCode_ + 1) {
    ResetTable();
}

void GifLzw::ResetTable() {
    codeSize_ = inputCodeSize_ + 1;
    limitCode_ = 2 * clearCode_;
    maxCode_ = clearCode_ + 2;
    stackSize_ = 0;
}

// The end of the sub-blocks reads as an end code.
int GifLzw::DataEnded() {
    log_.Warning(GifDataEnded);
    return endCode_;
}

int GifLzw::ReadCode() {
    while (curBit_ + codeSize_ > lastBit_) {
        if (outOfBlocks_)
            return DataEnded();
        buffer_[0] = buffer_[lastByte_ - 2];
        buffer_[1] = buffer_[lastByte_ - 1];
        const int count = static_cast<int>(ReadGifBlock(source_, buffer_ + 2));
        if (count == 0) {
            outOfBlocks_ = true;
            return DataEnded();
        }
        curBit_ = curBit_ - lastBit_ + 16;
        lastByte_ = 2 + count;
        lastBit_ = 8 * lastByte_;
    }
    const std::uint8_t* at = buffer_ + curBit_ / 8;
    const std::uint32_t bits = at[0] | at[1] << 8 | at[2] << 16;
    const int code = static_cast<int>(bits >> (curBit_ % 8)) & ((1 << codeSize_) - 1);
    curBit_ += codeSize_;
    return code;
}

// A clear code (or the data's start): a fresh table, and the first code after it, which must
// be a raw pixel.
int GifLzw::StartOver() {
    ResetTable();
    int code = ReadCode();
    while (code == clearCode_)
        code = ReadCode();
    if (code > clearCode_) {
        log_.Warning(GifBadCode);
        code = 0;
    }
    oldCode_ = firstCode_ = code;
    return code;
}

// The end code before the picture is complete: the rest of the data is passed over.
int GifLzw::EndEarly() {
    if (!outOfBlocks_) {
        SkipGifBlocks(source_);
        outOfBlocks_ = true;
    }
    log_.Warning(GifEarlyEndCode);
    ended_ = true;
    return 0;
}

void GifLzw::AddEntry() {
    if (maxCode_ >= kMostCodes)
        return;
    prefix_[maxCode_] = static_cast<std::uint16_t>(oldCode_);
    suffix_[maxCode_] = static_cast<std::uint8_t>(firstCode_);
    if (++maxCode_ >= limitCode_ && codeSize_ < kMostCodeSize) {
        ++codeSize_;
        limitCode_ *= 2;
    }
}

// Decodes one code: answers its expansion's first pixel and stacks the others.
int GifLzw::DecodeCode() {
    if (firstTime_) {
        firstTime_ = false;
        return StartOver();
    }
    int code = ReadCode();
    if (code == clearCode_)
        return StartOver();
    if (code == endCode_)
        return EndEarly();
    int incode = code;
    if (code >= maxCode_) {
        // The entry being made (the previous string and its own first pixel), or beyond it.
        if (code > maxCode_) {
            log_.Warning(GifBadCode);
            incode = 0;
        }
        stack_[stackSize_++] = static_cast<std::uint8_t>(firstCode_);
        code = oldCode_;
    }
    while (code >= clearCode_) {
        stack_[stackSize_++] = suffix_[code];
        code = prefix_[code];
    }
    firstCode_ = code;
    AddEntry();
    oldCode_ = incode;
    return code;
}

void GifLzw::Decode(std::uint8_t* out, std::size_t count) {
    std::uint8_t* const end = out + count;
    while (out < end) {
        if (ended_) {
            std::fill(out, end, 0);
            return;
        }
        if (stackSize_ == 0) {
            *out++ = static_cast<std::uint8_t>(DecodeCode());
            continue;
        }
        const int take = static_cast<int>(std::min<std::ptrdiff_t>(stackSize_, end - out));
        for (int i = 0; i < take; ++i)
            *out++ = stack_[--stackSize_];
    }
}
