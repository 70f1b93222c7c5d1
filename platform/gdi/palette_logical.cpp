// Logical palettes: creating, selecting into a DC and realising into the system palette.
#include "platform/gdi/gdi_bridge.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/palette_system.h"

namespace {

constexpr WORD kPaletteVersion = 0x300;
constexpr WORD kMaxEntries = 256;

} // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette) {
    using namespace platform::gdi;
    if (!palette || palette->palVersion != kPaletteVersion || palette->palNumEntries == 0 ||
        palette->palNumEntries > kMaxEntries)
        return nullptr;
    auto object = std::make_shared<Palette>();
    // Copies the entries, so the caller may free its LOGPALETTE afterwards. palPalEntry must
    // really hold palNumEntries entries, since the count is all there is to go by.
    object->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return platform::ToHandle<HPALETTE>(Palettes().Add(std::move(object)));
}

HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL forceBackground) {
    using namespace platform::gdi;
    // Both handles are looked up before anything changes, so a bad one leaves the DC's palette and
    // background flag as they were.
    auto dc = FindDc(hdc);
    auto object = Palettes().Get(Raw(palette));
    if (!dc || !object)
        return nullptr;
    std::lock_guard<std::mutex> guard(dc->lock);
    // Only remembered here; RealizePalette later passes its opposite on as the foreground flag.
    dc->backgroundPalette = forceBackground != FALSE;
    return platform::ToHandle<HPALETTE>(Reselect(dc->palette, Raw(palette), std::move(object)));
}

// True-colour displays have no system palette to change: 0. On the 8-bit display the count of
// system entries the realisation changed.
UINT RealizePalette(HDC hdc) {
    using namespace platform::gdi;
    auto dc = FindDc(hdc);
    if (!dc)
        return 0;
    // The shared pointer keeps the palette alive once the DC's lock is dropped, so the system
    // palette's lock is not taken inside it.
    std::shared_ptr<Palette> palette;
    bool background = false;
    {
        std::lock_guard<std::mutex> guard(dc->lock);
        palette = dc->palette.object;
        background = dc->backgroundPalette;
    }
    if (!palette || platform::DisplayBits() != 8)
        return 0;
    return RealizeEntries(palette->entries, !background);
}
