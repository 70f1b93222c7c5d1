// How many rows of a picture a reader makes when its file may hold less than its header
// declares: a header that lies must cost what its file holds, not what it claims.
#pragma once

#include "decode/byte_source.h"

#include <cstdint>

// The rows to make of a picture of width x declaredRows pixels whose file, from here on, can
// give at most mostPixels pixels. All of them when the file lacks no more than a small
// picture's worth of pixels, so that a file cut short shows at its size with the rest filled
// as its reader fills it; otherwise only the rows the data can reach, up to and including the
// one it ends in.
std::int64_t RowsToMake(std::int64_t width, std::int64_t declaredRows, std::uint64_t mostPixels);

// The most pixels bytesLeft bytes can give when every `bytes` bytes give at most `pixels`
// pixels (a part of `bytes` counts whole).
std::uint64_t MostPixelsIn(std::uint64_t bytesLeft, std::uint64_t bytes, std::uint64_t pixels);
// The same for the bytes left in source after its position; no bound when the file's size is
// unknown.
std::uint64_t MostPixelsLeft(const ByteSource& source, std::uint64_t bytes, std::uint64_t pixels);
