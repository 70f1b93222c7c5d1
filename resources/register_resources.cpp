#include "platform/icon_resource.h"
#include "resources/kind_icon_art.h"
#include "resources/main_menu.h"
#include "resources/program_icon_art.h"
#include "resources/resource_ids.h"
#include "resources/vga_palette.h"

#include <cstdint>
#include <vector>

namespace {

// The strip as a 4-bit bottom-up DIB: two pixels a byte, the left one in the high nibble.
void RegisterKindIconStrip() {
    constexpr int kRowBytes = (kKindStripWidth * 4 + 31) / 32 * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kRowBytes) * kKindIconHeight);
    for (int y = 0; y < kKindIconHeight; ++y) {
        std::uint8_t* row = &pixels[static_cast<std::size_t>(kKindIconHeight - 1 - y) * kRowBytes];
        for (int x = 0; x < kKindStripWidth; ++x) {
            int cell = x / kKindIconWidth;
            char letter = cell < kKindIconCells ? kKindIconArt[cell][y][x % kKindIconWidth] : '.';
            int index = VgaIndex(letter);
            row[x / 2] |= static_cast<std::uint8_t>(x % 2 ? index : index << 4);
        }
    }
    platform::RegisterBitmapResource(kKindIconStrip, kKindStripWidth, kKindIconHeight, 4,
                                     kVgaColours, pixels.data());
}

// Blanks are transparent; every other letter is an opaque VGA colour.
HICON IconFromArt(const char* const* art, int size) {
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            char letter = art[y][x];
            if (letter == ' ')
                continue;
            const RGBQUAD& c = kVgaColours[VgaIndex(letter)];
            argb[static_cast<std::size_t>(y) * size + x] =
                0xFF000000u | (std::uint32_t{c.rgbRed} << 16) | (std::uint32_t{c.rgbGreen} << 8) |
                c.rgbBlue;
        }
    return platform::CreateIconFromPixels(size, size, argb.data());
}

} // namespace

void RegisterResources() {
    RegisterKindIconStrip();
    platform::RegisterIconResource(kProgramIcon, IconFromArt(kProgramIconLarge, 32));
    RegisterMainMenu();
}
