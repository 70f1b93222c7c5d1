/*
 * Hands the program's built-in resources to the platform layer under their numbers, turning the
 * pictures from letter art into pixels on the way: the kind icons become one palette bitmap, the
 * program icon a 32-bit image. Menus and dialogs are registered by their own functions, called
 * from here.
 */
#include "platform/icon_resource.h"
#include "resources/dialog_ids.h"
#include "resources/icon_art_pixels.h"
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
    // DIB rows end on a 4-byte boundary: 256 pixels of 4 bits are 1024 bits, or 128 bytes.
    constexpr int kRowBytes = (kKindStripWidth * 4 + 31) / 32 * 4;
    // The buffer starts zeroed, which the |= below needs to combine two pixels in a byte.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kRowBytes) * kKindIconHeight);
    for (int y = 0; y < kKindIconHeight; ++y) {
        // Art row 0 is the top one and goes to the last row of the buffer, row 11.
        std::uint8_t* row = &pixels[static_cast<std::size_t>(kKindIconHeight - 1 - y) * kRowBytes];
        for (int x = 0; x < kKindStripWidth; ++x) {
            const char* art = kKindIconArt[x / kKindIconWidth][y];
            char letter = art ? art[x % kKindIconWidth] : '.';
            int index = VgaIndex(letter);
            // Indices 1 and 7 side by side give the byte 0x17.
            row[x / 2] |= static_cast<std::uint8_t>(x % 2 ? index : index << 4);
        }
    }
    platform::RegisterBitmapResource(kKindIconStrip, kKindStripWidth, kKindIconHeight, 4,
                                     kVgaColours, pixels.data());
}

HICON IconFromArt(const char* const* art, int size) {
    return platform::CreateIconFromPixels(size, size, ArtPixels(art, size).data());
}

} // namespace

void RegisterResources() {
    RegisterKindIconStrip();
    platform::RegisterIconResource(kProgramIcon, IconFromArt(kProgramIconLarge, 32));
    RegisterMainMenu();
    RegisterPreferencesDialog();
    RegisterAboutDialog();
}
