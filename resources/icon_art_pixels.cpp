/*
 * Turns square letter art into 32-bit pixels by looking up each letter in the VGA palette.
 */
#include "resources/icon_art_pixels.h"

#include "resources/vga_palette.h"

std::vector<std::uint32_t> ArtPixels(const char* const* art, int size) {
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            char letter = art[y][x];
            // The vector starts zeroed, so a skipped blank keeps alpha 0.
            if (letter == ' ')
                continue;
            const RGBQUAD& c = kVgaColours[VgaIndex(letter)];
            // Alpha is set here because the palette's fourth byte is 0: 'R' becomes 0xFFFF0000.
            argb[static_cast<std::size_t>(y) * size + x] =
                0xFF000000u | (std::uint32_t{c.rgbRed} << 16) | (std::uint32_t{c.rgbGreen} << 8) |
                c.rgbBlue;
        }
    return argb;
}
