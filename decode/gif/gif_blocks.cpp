/*
 * Reads single bytes, runs and length-prefixed sub-blocks of a GIF file, turning every short read
 * into the end-of-input error, so callers get no failure result to test.
 */
#include "decode/gif/gif_blocks.h"

#include "decode/reader_log.h"
#include "decode/reader_messages.h"

void ReadGifBytes(ByteSource& source, std::uint8_t* out, std::size_t count) {
    if (!source.ReadAll(out, count))
        FailRead(ReaderInputEnded);
}

std::uint8_t ReadGifByte(ByteSource& source) {
    std::uint8_t byte = 0;
    if (!source.ReadByte(&byte))
        FailRead(ReaderInputEnded);
    return byte;
}

std::size_t ReadGifBlock(ByteSource& source, std::uint8_t* out) {
    const std::size_t count = ReadGifByte(source);
    ReadGifBytes(source, out, count);
    return count;
}

void SkipGifBlocks(ByteSource& source) {
    // The zero count is consumed as well, leaving the source just past the series.
    while (const std::uint8_t count = ReadGifByte(source))
        if (!source.Skip(count))
            FailRead(ReaderInputEnded);
}
