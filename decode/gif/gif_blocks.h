// Reading a GIF file's parts through the byte source. The file ending inside a part is the
// library's "Premature end of input file" error, which ends the read (FailRead).
#pragma once

#include "decode/byte_source.h"

#include <cstddef>
#include <cstdint>

// The most one sub-block holds.
inline constexpr std::size_t kGifBlockMost = 255;

// Reads count bytes into out, or raises the end of input.
void ReadGifBytes(ByteSource& source, std::uint8_t* out, std::size_t count);
std::uint8_t ReadGifByte(ByteSource& source);

// Reads one sub-block (its count byte, then that many bytes) into out, which has room for
// kGifBlockMost bytes; answers the count, 0 for the block that ends a series.
std::size_t ReadGifBlock(ByteSource& source, std::uint8_t* out);
// Passes over the sub-blocks up to and including the zero-length one.
void SkipGifBlocks(ByteSource& source);
