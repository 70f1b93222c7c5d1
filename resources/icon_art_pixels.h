// Square pixel art as pixels.
#pragma once

#include <cstdint>
#include <vector>

// size x size art letters (vga_palette.h) as 0xAARRGGBB, top row first: a blank is
// transparent, every other letter an opaque VGA colour.
std::vector<std::uint32_t> ArtPixels(const char* const* art, int size);
