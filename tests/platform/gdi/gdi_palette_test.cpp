/*
 * Checks logical palettes through the GDI calls on an 8-bit display, then on a 32-bit one where
 * realising has nothing to do. A test selects a palette into a window DC, realises it, and reads
 * the outcome from the system palette or from pixels drawn into a memory bitmap. The system
 * palette is shared state that each realisation may alter, so the steps inside a test build on one
 * another and cannot be reordered. A palette has to be selected out of its DC before it is
 * deleted.
 */
#include "gdi_test_fixture.h"

#include "platform/gdi/gdi_bridge.h"

#include <cstdlib>

namespace {

using gdi_test::Canvas;
using gdi_test::Quad;

// Each test runs in a process of its own, so the depth can be chosen before the first call.
class Gdi8BitDisplay : public testing::Test {
  protected:
    // A skip or a failed assertion here keeps the test body from running, but TearDown still runs,
    // which is why it checks screen_ first.
    void SetUp() override {
        setenv("RUVIMO_DISPLAY_BITS", "8", 1);
        if (platform::DisplayBits() != 8)
            GTEST_SKIP() << "the display depth was fixed earlier in this process";
        screen_ = platform::NewWindowDC(nullptr);
        ASSERT_NE(screen_, nullptr);
    }
    void TearDown() override {
        if (screen_)
            platform::FreeWindowDC(screen_);
    }

    // LOGPALETTE declares a single entry, so a local struct with the same leading fields and room
    // for 256 stands in for it. The copy has no bound of its own: pass at most 256 entries. The
    // caller deletes the returned palette.
    HPALETTE MakePalette(std::vector<PALETTEENTRY> entries) {
        struct {
            WORD version;
            WORD count;
            PALETTEENTRY entries[256];
        } log{0x300, static_cast<WORD>(entries.size()), {}};
        std::copy(entries.begin(), entries.end(), log.entries);
        return CreatePalette(reinterpret_cast<const LOGPALETTE*>(&log));
    }

    HDC screen_ = nullptr;
};

// System palette entry i as 0x00RRGGBB.
std::uint32_t SystemEntry(UINT i) {
    // The whole table is fetched on each call, so the result reflects the latest realisation. The
    // index must be below 256.
    std::uint32_t colors[256];
    platform::SystemPaletteColors(colors);
    return colors[i];
}

// Packs the bytes as SystemEntry returns them: 10, 20, 30 compares equal to 0x0A141E.
bool Same(std::uint32_t rgb, BYTE r, BYTE g, BYTE b) {
    return rgb == ((std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b);
}

TEST_F(Gdi8BitDisplay, ReportsAPaletteDevice) {
    EXPECT_EQ(GetDeviceCaps(screen_, BITSPIXEL), 8);
    EXPECT_NE(GetDeviceCaps(screen_, RASTERCAPS) & RC_PALETTE, 0);
    EXPECT_EQ(GetDeviceCaps(screen_, SIZEPALETTE), 256);
    EXPECT_EQ(GetDeviceCaps(screen_, NUMRESERVED), 20);
    // A bitmap made for the screen DC must take over its depth, which the drawing tests below rely
    // on.
    HBITMAP bitmap = CreateCompatibleBitmap(screen_, 3, 3);
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmBitsPixel, 8);
    DeleteObject(bitmap);
}

TEST_F(Gdi8BitDisplay, StaticColoursHoldTheFirstAndLastTenEntries) {
    struct Case {
        UINT index;
        BYTE r, g, b;
    };
    // The 20 reserved entries are 0 to 9 and 246 to 255. The samples include the inner edges, 9
    // and 246, next to the entries that palettes may claim.
    const Case cases[] = {{0, 0, 0, 0},         {1, 128, 0, 0},       {7, 192, 192, 192},
                          {8, 192, 220, 192},   {9, 166, 202, 240},   {246, 255, 251, 240},
                          {247, 160, 160, 164}, {248, 128, 128, 128}, {249, 255, 0, 0},
                          {252, 0, 0, 255},     {255, 255, 255, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_TRUE(Same(SystemEntry(c.index), c.r, c.g, c.b));
    }
}

TEST_F(Gdi8BitDisplay, ForegroundRealisationTakesFreeEntriesAndReusesExactOnes) {
    // Red already exists as static entry 249, so only the other two colours need room. They take
    // the first free entries in order, 10 and 11, and the return value counts just those two.
    HPALETTE first = MakePalette({{255, 0, 0, 0}, {10, 20, 30, 0}, {200, 100, 50, 0}});
    ASSERT_NE(first, nullptr);
    HPALETTE old = SelectPalette(screen_, first, FALSE);
    EXPECT_NE(old, nullptr) << "the default palette";
    EXPECT_EQ(RealizePalette(screen_), 2u) << "red is a static colour";
    EXPECT_TRUE(Same(SystemEntry(10), 10, 20, 30));
    EXPECT_TRUE(Same(SystemEntry(11), 200, 100, 50));
    EXPECT_EQ(RealizePalette(screen_), 0u) << "nothing changes the second time";

    HPALETTE second = MakePalette({{1, 1, 1, 0}});
    // TRUE selects as a background palette, which may only add: its colour goes to entry 12, after
    // the two already taken.
    SelectPalette(screen_, second, TRUE);
    EXPECT_EQ(RealizePalette(screen_), 1u);
    EXPECT_TRUE(Same(SystemEntry(10), 10, 20, 30)) << "a background palette keeps the rest";
    EXPECT_TRUE(Same(SystemEntry(12), 1, 1, 1));

    // Selected as foreground, the same palette claims entries from the start again, so its colour
    // now replaces the one in entry 10.
    SelectPalette(screen_, second, FALSE);
    RealizePalette(screen_);
    EXPECT_TRUE(Same(SystemEntry(10), 1, 1, 1)) << "the foreground palette takes over";

    // Selecting the old palette back releases second; first was released earlier, when second
    // replaced it.
    EXPECT_FALSE(DeleteObject(second)) << "still selected";
    SelectPalette(screen_, old, FALSE);
    EXPECT_TRUE(DeleteObject(second));
    EXPECT_TRUE(DeleteObject(first));
}

TEST_F(Gdi8BitDisplay, TrueColourDrawingPicksTheNearestSystemColour) {
    HDC dc = CreateCompatibleDC(screen_);
    HBITMAP bitmap = CreateCompatibleBitmap(screen_, 4, 1);
    ASSERT_NE(bitmap, nullptr);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    // 0xBEBEBE is 190 in each channel. With only static colours present, the nearest is the grey
    // 192, two steps away.
    Canvas grey(4, 1, 32);
    grey.FillRgb(0xBEBEBE);
    ASSERT_TRUE(BitBlt(dc, 0, 0, 4, 1, grey.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(192, 192, 192));

    // Neither colour is static, so they land in entries 10 and 11, and the same blit now finds 190
    // exactly.
    HPALETTE palette = MakePalette({{190, 190, 190, 0}, {189, 191, 190, 0}});
    HPALETTE old = SelectPalette(screen_, palette, FALSE);
    RealizePalette(screen_);
    ASSERT_TRUE(BitBlt(dc, 0, 0, 4, 1, grey.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(190, 190, 190)) << "now in the system palette";

    // The pixel values index the canvas's own table, not the system palette. Its colours are
    // matched by value: (250, 5, 5) goes to static red, and (189, 191, 190) to its exact entry.
    Canvas indexed(2, 1, 8, {Quad(250, 5, 5), Quad(189, 191, 190)});
    indexed.Row(0)[0] = 0;
    indexed.Row(0)[1] = 1;
    ASSERT_TRUE(BitBlt(dc, 0, 0, 2, 1, indexed.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(189, 191, 190));

    // A foreground palette gives back the free entries; their stale colours no longer match.
    HPALETTE other = MakePalette({{1, 1, 1, 0}});
    // The new palette needs one entry and takes 10. Entry 11 still reads as (189, 191, 190) but is
    // no longer a candidate, so the blit falls back to the grey 192.
    SelectPalette(screen_, other, FALSE);
    RealizePalette(screen_);
    EXPECT_TRUE(Same(SystemEntry(11), 189, 191, 190)) << "no longer used, colour left";
    ASSERT_TRUE(BitBlt(dc, 0, 0, 2, 1, indexed.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(192, 192, 192));

    SelectPalette(screen_, old, FALSE);
    DeleteObject(other);
    DeleteObject(palette);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST(GdiTrueColourDisplay, HasNoPaletteToRealise) {
    // Without the variable the depth is expected to be 32.
    unsetenv("RUVIMO_DISPLAY_BITS");
    if (platform::DisplayBits() != 32)
        GTEST_SKIP() << "the display depth was fixed earlier in this process";
    HDC screen = platform::NewWindowDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE, 0);
    struct {
        WORD version, count;
        PALETTEENTRY entry;
    } log{0x300, 1, {1, 2, 3, 0}};
    HPALETTE palette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&log));
    ASSERT_NE(palette, nullptr);
    // Creating and selecting a palette still work at this depth; realising it simply maps no
    // entries.
    HPALETTE old = SelectPalette(screen, palette, FALSE);
    EXPECT_EQ(RealizePalette(screen), 0u);
    SelectPalette(screen, old, FALSE);
    DeleteObject(palette);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 2, 2);
    BITMAP bm{};
    GetObjectA(bitmap, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    DeleteObject(bitmap);
    platform::FreeWindowDC(screen);
}

// Each case breaks one thing: first a good version with no entries, then one entry with a wrong
// version. A refusal therefore has a single cause.
TEST(GdiPalette, MalformedLogicalPalettesAreRefused) {
    struct {
        WORD version, count;
        PALETTEENTRY entry;
    } log{0x300, 0, {}};
    EXPECT_EQ(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&log)), nullptr) << "empty";
    log.version = 0x200;
    log.count = 1;
    EXPECT_EQ(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&log)), nullptr) << "version";
    EXPECT_EQ(CreatePalette(nullptr), nullptr);
}

} // namespace
