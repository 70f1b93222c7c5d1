/*
 * Holds the process's one system palette and maps logical palettes into it. The current state is
 * an immutable snapshot behind a shared pointer: RealizeEntries copies it, edits the copy and
 * swaps the pointer under the lock, while CurrentSystemPalette hands out the pointer. Drawing code
 * can therefore go on using a snapshot without a lock while another thread realises a palette.
 * Never modify a state once it has been published.
 */
#include "platform/gdi/palette_system.h"

#include "platform/gdi/gdi_bridge.h"

#include <mutex>

namespace platform::gdi {

namespace {

constexpr int kStaticHalf = 10;
constexpr int kEntries = 256;

// The first ten and the last ten entries of the system palette.
constexpr PALETTEENTRY kStaticColors[2 * kStaticHalf] = {
    {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},
    {0, 0, 128, 0},     {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0},
    {192, 220, 192, 0}, {166, 202, 240, 0}, {255, 251, 240, 0}, {160, 160, 164, 0},
    {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},     {255, 255, 0, 0},
    {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
};

// Maps an index in kStaticColors to its system slot: 9 stays 9, 10 becomes 246 and 19 becomes 255.
int StaticSlot(int i) {
    return i < kStaticHalf ? i : kEntries - 2 * kStaticHalf + i;
}

RGBQUAD ToQuad(const PALETTEENTRY& e) {
    return RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
}

bool SameColor(const RGBQUAD& a, const RGBQUAD& b) {
    return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
}

// The 236 slots between the static halves start black and unused, so that black is not offered for
// matching.
std::shared_ptr<const SystemPaletteState> InitialPalette() {
    auto state = std::make_shared<SystemPaletteState>();
    for (int i = 0; i < 2 * kStaticHalf; ++i) {
        const int slot = StaticSlot(i);
        state->colors[static_cast<std::size_t>(slot)] = ToQuad(kStaticColors[i]);
        state->used[static_cast<std::size_t>(slot)] = true;
    }
    return state;
}

// The lock guards the pointer alone; the state behind it is const.
struct SystemPalette {
    std::mutex lock;
    std::shared_ptr<const SystemPaletteState> current = InitialPalette();
};

// Built on first use, which C++ makes safe when several threads arrive together.
SystemPalette& Palette() {
    static SystemPalette palette;
    return palette;
}

// Places one colour: an exact match among the used entries, else the next unused free entry.
void Place(SystemPaletteState& state, const RGBQUAD& color) {
    // The static slots are marked used, so a logical palette's black or white lands on them and
    // takes no free entry. Repeated colours share one slot in the same way.
    for (int slot = 0; slot < kEntries; ++slot)
        if (state.used[static_cast<std::size_t>(slot)] &&
            SameColor(state.colors[static_cast<std::size_t>(slot)], color))
            return;
    // When every free slot is used the colour is not placed, and the palette stays as it is.
    for (int slot = kStaticHalf; slot < kEntries - kStaticHalf; ++slot) {
        if (!state.used[static_cast<std::size_t>(slot)]) {
            state.colors[static_cast<std::size_t>(slot)] = color;
            state.used[static_cast<std::size_t>(slot)] = true;
            return;
        }
    }
}

// Compares the colours of a slot only if it is used afterwards, as leftovers in unused slots are
// not visible to matching. Realising the same palette twice in the foreground gives 0 the second
// time, because each colour returns to its slot.
UINT CountChanges(const SystemPaletteState& before, const SystemPaletteState& after) {
    UINT changed = 0;
    for (std::size_t slot = 0; slot < kEntries; ++slot)
        if (before.used[slot] != after.used[slot] ||
            (after.used[slot] && !SameColor(before.colors[slot], after.colors[slot])))
            ++changed;
    return changed;
}

} // namespace

std::vector<PALETTEENTRY> StaticPaletteEntries() {
    return std::vector<PALETTEENTRY>(std::begin(kStaticColors), std::end(kStaticColors));
}

std::shared_ptr<const SystemPaletteState> CurrentSystemPalette() {
    SystemPalette& palette = Palette();
    std::lock_guard<std::mutex> guard(palette.lock);
    return palette.current;
}

UINT RealizeEntries(const std::vector<PALETTEENTRY>& entries, bool foreground) {
    SystemPalette& palette = Palette();
    std::lock_guard<std::mutex> guard(palette.lock);
    auto next = std::make_shared<SystemPaletteState>(*palette.current);
    // Only the used marks are cleared. The static slots keep theirs, and a background realisation
    // skips this, so it can only add to what is there.
    if (foreground)
        for (int slot = kStaticHalf; slot < kEntries - kStaticHalf; ++slot)
            next->used[static_cast<std::size_t>(slot)] = false;
    for (const PALETTEENTRY& e : entries)
        Place(*next, ToQuad(e));
    const UINT changed = CountChanges(*palette.current, *next);
    // Without a change the old snapshot stays in place and the copy is dropped.
    if (changed > 0)
        palette.current = std::move(next);
    return changed;
}

} // namespace platform::gdi

namespace platform {

void SystemPaletteColors(std::uint32_t out[256]) {
    auto state = gdi::CurrentSystemPalette();
    for (std::size_t i = 0; i < 256; ++i) {
        const RGBQUAD& c = state->colors[i];
        // Packs as 0x00RRGGBB: red 255, green 251, blue 240 becomes 0xFFFBF0.
        out[i] = (std::uint32_t{c.rgbRed} << 16) | (std::uint32_t{c.rgbGreen} << 8) | c.rgbBlue;
    }
}

} // namespace platform
