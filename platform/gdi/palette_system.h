// The system palette of the 8-bit display: 20 fixed static colours (the first and last ten
// entries) and 236 free entries that realised logical palettes fill.
#pragma once

#include "platform/win_gdi.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::gdi {

struct SystemPaletteState {
    std::array<RGBQUAD, 256> colors{};
    std::array<bool, 256> used{}; // free entries no palette has taken are skipped in matching
};

// The 20 static colours in system-palette order (the default palette).
std::vector<PALETTEENTRY> StaticPaletteEntries();

// The current system palette; a snapshot that later realisations do not change.
std::shared_ptr<const SystemPaletteState> CurrentSystemPalette();

// Maps entries into the system palette. A foreground realisation first gives back every free
// entry; exact matches are reused, then unused free entries are taken. Returns the number of
// system entries that changed.
UINT RealizeEntries(const std::vector<PALETTEENTRY>& entries, bool foreground);

} // namespace platform::gdi
