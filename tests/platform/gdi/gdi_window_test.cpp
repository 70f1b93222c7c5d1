// Drawing through window DCs: the store as H1's windows hold it, resized under a drawing
// thread, and the 8-bit display's palette path from a picture to the screen.
#include "gdi_test_fixture.h"

#include "platform/gdi/gdi_bridge.h"
#include "platform/gdi/window_surface.h"
#include "tests/driver/driver.h"
#include "tests/driver/recording_window.h"

#include <atomic>
#include <cstdlib>
#include <thread>

using namespace testdrv;

namespace {

using gdi_test::Canvas;
using gdi_test::Quad;

// Strips are copied on one thread while the window changes size on another, as a decoder would
// draw during a user's resize.
TEST(GdiWindowDc, RowCopiesFromAnotherThreadSurviveResizes) {
    unsetenv("RUVIMO_DISPLAY_BITS");
    if (platform::DisplayBits() != 32)
        GTEST_SKIP() << "the display depth was fixed earlier in this process";
    HWND top = NewTopLevel(300, 200);
    Canvas picture(400, 300, 24);
    // Each pixel encodes its own position: blue is x and green is y, both modulo 256, and red is
    // 7. Pixel (249, 149) must therefore read RGB(7, 149, 249).
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            std::uint8_t* p = picture.Row(y) + 3 * x;
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = 7;
        }
    HDC dc = GetDC(top);
    std::atomic<bool> stop{false};
    // Results are ignored here, since the window is often smaller than the picture. The last strip
    // starts at row 296 and runs past the picture's 300 rows.
    std::thread decoder([&] {
        while (!stop)
            for (int y = 0; y < 300; y += 8)
                BitBlt(dc, 0, y, 400, 8, picture.dc(), 0, y, SRCCOPY);
    });
    for (int i = 0; i < 100; ++i) {
        // Widths stay within 100 to 449 and heights within 50 to 349, so the window is sometimes
        // smaller and sometimes larger than the picture.
        ResizeByUser(top, 100 + (i * 37) % 350, 50 + (i * 53) % 300);
        Pump();
    }
    // The thread must be joined before the final copy, so that the checked pixels come from that
    // copy alone. (249, 149) is the last pixel at 250 by 150.
    stop = true;
    decoder.join();
    ResizeByUser(top, 250, 150);
    Pump();
    ASSERT_TRUE(BitBlt(dc, 0, 0, 400, 300, picture.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(Pixel(top, 0, 0), RGB(7, 0, 0));
    EXPECT_EQ(Pixel(top, 249, 149), RGB(7, 149, 249));
    ReleaseDC(top, dc);
}

TEST(GdiWindowDc, EightBitPictureShowsThroughTheRealisedPalette) {
    setenv("RUVIMO_DISPLAY_BITS", "8", 1);
    if (platform::DisplayBits() != 8)
        GTEST_SKIP() << "the display depth was fixed earlier in this process";
    HWND top = NewTopLevel(100, 100);
    const std::vector<RGBQUAD> colors = {Quad(12, 34, 56), Quad(200, 150, 100), Quad(1, 254, 127)};
    Canvas picture(3, 1, 8, colors);
    for (int x = 0; x < 3; ++x)
        picture.Row(0)[x] = static_cast<std::uint8_t>(x);
    struct {
        WORD version, count;
        PALETTEENTRY entries[3];
    } log{0x300, 3, {{12, 34, 56, 0}, {200, 150, 100, 0}, {1, 254, 127, 0}}};
    HPALETTE palette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&log));
    HDC dc = GetDC(top);

    // Drawn before realising, the picture can only use colours the system palette already has.
    ASSERT_TRUE(BitBlt(dc, 0, 0, 3, 1, picture.dc(), 0, 0, SRCCOPY));
    EXPECT_NE(Pixel(top, 0, 0), RGB(12, 34, 56)) << "not in the system palette yet";

    // None of the three colours is static, so all three need new entries. The picture is copied
    // again afterwards, because the first copy was matched against the earlier palette.
    HPALETTE old = SelectPalette(dc, palette, FALSE);
    EXPECT_EQ(RealizePalette(dc), 3u);
    ASSERT_TRUE(BitBlt(dc, 0, 0, 3, 1, picture.dc(), 0, 0, SRCCOPY));
    Pump();
    EXPECT_EQ(Pixel(top, 0, 0), RGB(12, 34, 56));
    EXPECT_EQ(Pixel(top, 1, 0), RGB(200, 150, 100));
    EXPECT_EQ(Pixel(top, 2, 0), RGB(1, 254, 127));

    SelectPalette(dc, old, FALSE);
    DeleteObject(palette);
    ReleaseDC(top, dc);
}

} // namespace
