/*
 * Makes surfaces through SetHeader and NewSurface and checks which bitmap, palette and colour
 * table result, and what the pane then shows. NewSurface replaces the bitmap held in the global
 * Surface, so a failure must also drop the old picture, while ReportFlag decides whether the pane
 * is cleared at once. Palettes are installed after the surface is made, and handles are looked up
 * in the GDI layer's tables to prove that replaced objects are deleted.
 */
#include "catalog/file_kind.h"
#include "state/view_drawing.h"
#include "tests/decode/surface_fixture.h"
#include "tests/program/program_fixture.h"

#include <cstdint>

namespace {

using namespace surface_test;
using testdrv::Pixel;

class SurfaceBitmap : public ProgramTest {
  protected:
    void SetUp() override {
        // The file is written before Start so that the program has an entry; ShowSurface stores
        // its kind in the current one.
        testdrv::Sandbox::WriteFile(sandbox.Home() + "/pic.gif", kGifBytes);
        Start();
        SizeViewPane(400, 300);
    }
};

struct SizeCase {
    int width, height;
};

// Sizes the layer cannot make a bitmap for: no pixels, more than 65535 a side, more than 1 GiB.
constexpr SizeCase kUnmakeable[] = {{0, 100}, {100, 0}, {70000, 10}, {30000, 30000}};

TEST_F(SurfaceBitmap, ASurfaceThatCannotBeMadeHoldsNoPictureAndALoadThatDrawsShowsTheGreyPane) {
    for (const SizeCase& c : kUnmakeable) {
        // Each size starts from a good picture that is on show, so an old bitmap, header or pane
        // content left behind would be noticed.
        MakePatternSurface(200, 100);
        ShowSurface(KindGif);
        const HBITMAP previous = Surface.bitmap;
        ASSERT_TRUE(Alive(previous));
        ReportFlag = true;
        SetHeader(c.width, c.height, 24);
        NewSurface();
        EXPECT_EQ(Surface.bits, nullptr) << c.width << " x " << c.height;
        EXPECT_EQ(Surface.bitmap, nullptr);
        EXPECT_EQ(Surface.header.biWidth, 0);
        EXPECT_EQ(Surface.header.biHeight, 0);
        EXPECT_FALSE(Alive(previous)) << "the previous picture is deleted";
        EXPECT_EQ(Pixel(Shell.ViewPane, 200, 150), kLightGrey) << "no picture is left shown";
        // The repaint is a second route to the pane: it must go by the emptied surface and not
        // draw from the deleted bitmap.
        ShowSurface(KindGif);
        EXPECT_EQ(Pixel(Shell.ViewPane, 200, 150), kLightGrey) << "a repaint shows none either";
        EXPECT_EQ(Pixel(Shell.ViewPane, 199, 149), kLightGrey);
    }
}

TEST_F(SurfaceBitmap, ALoadThatDoesNotDrawLeavesThePaneAlone) {
    MakePatternSurface(200, 100);
    ShowSurface(KindGif);
    ReportFlag = false;
    SetHeader(70000, 10, 24);
    NewSurface();
    EXPECT_EQ(Surface.bits, nullptr);
    // The surface is empty by now, yet the pane keeps the old pixels, because a load that does not
    // draw must not disturb what is shown.
    EXPECT_EQ(ShownAt(150, 150), Spot(50, 50));
}

TEST_F(SurfaceBitmap, EightBitPicturesShowTheColoursOfTheInstalledPalette) {
    SetHeader(4, 2, 8);
    NewSurface();
    ASSERT_NE(Surface.bits, nullptr);
    const std::uint8_t colors[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30};
    InstallPalette(colors, 4);
    const std::uint8_t top[] = {0, 1, 2, 3};
    const std::uint8_t bottom[] = {3, 2, 1, 0};
    std::memcpy(Row(0), top, 4);
    std::memcpy(Row(1), bottom, 4);
    ShowSurface(KindGif);
    const COLORREF expected[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(10, 20, 30)};
    for (int i = 0; i < 4; ++i) {
        // The 4 x 2 picture is centred in the 400 x 300 pane, so its left edge is at (400 - 4) / 2
        // = 198 and its rows are at 149 and 150. The bottom row holds the indices in reverse,
        // hence expected[3 - i].
        EXPECT_EQ(Pixel(Shell.ViewPane, 198 + i, 149), expected[i]) << "top row, index " << i;
        EXPECT_EQ(Pixel(Shell.ViewPane, 198 + i, 150), expected[3 - i]) << "bottom row";
    }

    const HPALETTE first = Surface.palette;
    ASSERT_TRUE(Alive(first));
    const std::uint8_t others[] = {1, 2, 3, 4, 5, 6};
    InstallPalette(others, 2);
    EXPECT_FALSE(Alive(first)) << "the replaced palette is deleted";
    // The pixel bytes are unchanged: indices 0 and 1 of the top row take the new colours, so the
    // repaint must look them up again. Indices 2 and 3 lie beyond the two colours given and are
    // not checked.
    ShowSurface(KindGif);
    EXPECT_EQ(Pixel(Shell.ViewPane, 198, 149), RGB(1, 2, 3));
    EXPECT_EQ(Pixel(Shell.ViewPane, 199, 149), RGB(4, 5, 6));
}

TEST_F(SurfaceBitmap, AFreshHeaderAfterASixteenColourPictureGivesAFullColourTable) {
    SetHeader(8, 8, 4);
    Surface.header.biClrUsed = 16;
    NewSurface();
    RGBQUAD table[256];
    EXPECT_EQ(GetDIBColorTable(SurfaceContext(), 0, 256, table), 16u);
    // SetHeader resets the header, which returns biClrUsed to 0, and for 8 bits that means 256
    // colours. A leftover 16 would cut the new table to 16 entries.
    SetHeader(8, 8, 8);
    NewSurface();
    EXPECT_EQ(GetDIBColorTable(SurfaceContext(), 0, 256, table), 256u);
}

} // namespace
