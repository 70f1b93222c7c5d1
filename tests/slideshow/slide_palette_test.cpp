// On an 8-bit display a slide of 8 bits is shown in its own colours, whatever palette was
// realised since its load. The display's depth is read once per process, so the test runs in
// a process of its own.
#include "slideshow/slideshow.h"
#include "state/slide_window.h"
#include "state/view_drawing.h"
#include "tests/decode/jpeg_program_fixture.h"

#include <cstring>
#include <vector>

namespace {

using SlidePalette = JpegProgramTest;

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

TEST_F(SlidePalette, AnEightBitSlideRealisesItsOwnPalette) {
    if (!RunsInProcessWith("RUVIMO_DISPLAY_BITS", "8"))
        return;
    Write("a.jpg", jpeg_test::Compress(jpeg_test::MakeSamples(16, 16, 3)));
    StartOnFiles();
    ASSERT_EQ(GetDeviceCaps(ViewContext(), BITSPIXEL), 8);
    StartSlideshow();
    testdrv::Pump();
    ASSERT_NE(SlideWindow, nullptr);
    KillTimer(SlideWindow, 1);
    SendMessageA(SlideWindow, WM_TIMER, 1, 0);
    testdrv::Pump();

    // The slide becomes an 8-bit picture of one colour, as a reader leaves it.
    const COLORREF colour = RGB(10, 200, 100);
    surface_test::SetHeader(40, 30, 8);
    NewSurface();
    ASSERT_NE(Surface.bits, nullptr);
    std::memset(Surface.bits, 0, 40 * 30);
    const std::uint8_t rgb[] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    InstallPalette(rgb, 1);
    HPALETTE greys = GreyPalette(236);
    SelectPalette(ViewContext(), greys, FALSE);
    RealizePalette(ViewContext());

    InvalidateRect(SlideWindow, nullptr, FALSE);
    testdrv::Pump();
    RECT client;
    GetClientRect(SlideWindow, &client);
    EXPECT_EQ(testdrv::Pixel(SlideWindow, client.right / 2, client.bottom / 2), colour);
    SelectPalette(ViewContext(), Surface.palette, FALSE);
    DeleteObject(greys);
}

} // namespace
