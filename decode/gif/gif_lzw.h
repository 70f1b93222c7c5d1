// The LZW decoder of a GIF image: codes of growing width read from the data sub-blocks,
// expanded into colour indices. Damaged data is warned about and decoded as well as it can
// be; the file ending inside a sub-block is an error. Runs inside a reader step.
#pragma once

#include "decode/byte_source.h"

#include <cstddef>
#include <cstdint>

// Starts on the data sub-blocks that follow the initial code size (2 to 11).
void StartGifData(ByteSource& source, int inputCodeSize);

// Decodes the next count pixels into out. Once the data has ended (its end code, or its
// sub-blocks run out) every further pixel is 0.
void DecodeGifPixels(std::uint8_t* out, std::size_t count);
// Whether the data has ended, so that every further pixel is 0.
bool GifPixelsEnded();
