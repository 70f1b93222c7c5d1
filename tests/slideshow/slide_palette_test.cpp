// On an 8-bit display a slide of 8 bits is shown in its own colours, whatever palette was
// realised since its load. The display's depth is read once per process, so the test runs in
// a process of its own.
#include "state/view_drawing.h"
#include "tests/decode/gif_writer.h"
#include "tests/decode/process_rerun.h"
#include "tests/slideshow/slideshow_fixture.h"

#include <vector>

namespace {

using SlidePalette = SlideshowTest;

// A logical palette of count greys, as another picture's would be.
HPALETTE GreyPalette(int count) {
    std::vector<std::uint8_t> bytes(sizeof(LOGPALETTE) + 256 * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(bytes.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(count);
    for (int i = 0; i < count; ++i) {
        const BYTE level = static_cast<BYTE>(i);
        palette->palPalEntry[i] = PALETTEENTRY{level, level, level, 0};
    }
    return CreatePalette(palette);
}

// The slide is a GIF picture of one colour; then another palette is realised, as another
// picture's would be, and the slide is painted again.
TEST_F(SlidePalette, AnEightBitSlideRealisesItsOwnPalette) {
    if (!RunsOnEightBitDisplay())
        return;
    const COLORREF colour = RGB(10, 200, 100);
    gif_test::GifFile gif;
    gif.width = 40;
    gif.height = 30;
    gif.globalColours = {{GetRValue(colour), GetGValue(colour), GetBValue(colour)}, {0, 0, 0}};
    gif.codeSize = 2;
    gif.data = gif_test::Blocks(gif_test::Compress(std::vector<std::uint8_t>(40 * 30, 0), 2));
    testdrv::Sandbox::WriteFile(sandbox.Home() + "/a.gif", gif_test::Bytes(gif));
    pictures_.emplace_back("a.gif", colour);
    Start();
    ASSERT_EQ(GetDeviceCaps(ViewContext(), BITSPIXEL), 8);
    StartShow();
    Tick();
    ASSERT_EQ(Surface.header.biBitCount, 8);
    EXPECT_EQ(Shown(), "a.gif");

    HPALETTE greys = GreyPalette(236);
    HPALETTE slides = SelectPalette(ViewContext(), greys, FALSE);
    RealizePalette(ViewContext());
    InvalidateRect(SlideWindow, nullptr, FALSE);
    testdrv::Pump();
    EXPECT_EQ(Shown(), "a.gif");
    SelectPalette(ViewContext(), slides, FALSE);
    DeleteObject(greys);
}

} // namespace
