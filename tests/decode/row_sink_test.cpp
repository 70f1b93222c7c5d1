/*
 * Drives a RowSink as a picture reader does: Begin makes the surface, Palette and Put fill it, and
 * Show brings it to the pane. The sink writes into the global Surface, so the tests check that
 * memory directly as well as the pixels on the screen. The flag given to the constructor decides
 * whether the pane is touched. When Begin refuses a size or a read ends in ShowNothing, the
 * earlier picture must be gone from the surface.
 */
#include "catalog/file_kind.h"
#include "decode/row_sink.h"
#include "tests/decode/reader_fixture.h"

#include <climits>
#include <vector>

namespace {

using namespace surface_test;
using testdrv::Pixel;

class RowSinkTest : public ReaderTest {};

TEST_F(RowSinkTest, RowsLandBottomUpWithinTheirLengthAndShowThroughThePalette) {
    RowSink sink(true);
    ASSERT_TRUE(sink.Begin(3, 2, 8));
    EXPECT_EQ(Surface.header.biSize, sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(Surface.header.biBitCount, 8);
    EXPECT_EQ(Surface.header.biCompression, static_cast<DWORD>(BI_RGB));
    EXPECT_EQ(Surface.header.biClrUsed, 0u);
    // Three one-byte pixels need one byte of padding to reach a multiple of four, so a row is 4
    // bytes long and the top row of the two starts at bits + 4.
    EXPECT_EQ(Surface.rowPad, 1);
    const std::uint8_t colors[] = {10, 20, 30, 40, 50, 60};
    sink.Palette(colors, 2);
    EXPECT_EQ(sink.Row(0).data(), Surface.bits + 4) << "row 0 is the last in memory";
    EXPECT_EQ(sink.Row(0).size(), 4u);
    EXPECT_TRUE(sink.Row(2).empty());
    EXPECT_TRUE(sink.Row(-1).empty());
    sink.Put(0, std::vector<std::uint8_t>{1, 0, 1});
    // Row 1 starts at bits, so 100 bytes copied uncut would run over row 0 and past the 8 bytes of
    // the surface.
    sink.Put(1, std::vector<std::uint8_t>(100, 1)); // longer than the row: cut to it
    sink.Put(2, std::vector<std::uint8_t>(100, 0)); // outside the picture: dropped
    // The lowest int is the hard case for the range check: turning it into a bottom-up index
    // first, as 2 - 1 - INT_MIN, would overflow.
    sink.Put(INT_MIN, std::vector<std::uint8_t>(100, 0));
    const jpeg_test::Rgb expected{
        3, 2, {40, 50, 60, 10, 20, 30, 40, 50, 60, 40, 50, 60, 40, 50, 60, 40, 50, 60}};
    EXPECT_EQ(Picture(), expected);
    EXPECT_EQ(Pixel(Shell.ViewPane, Place.originX, Place.originY), RGB(0, 0, 0))
        << "framed, black until shown";
    sink.Show();
    EXPECT_EQ(Pixel(Shell.ViewPane, Place.originX, Place.originY), RGB(40, 50, 60));
    EXPECT_EQ(Pixel(Shell.ViewPane, Place.originX + 1, Place.originY + 1), RGB(40, 50, 60));
}

TEST_F(RowSinkTest, ARefusedSizeLeavesNoPictureAndNamesTheReason) {
    struct Case {
        std::int32_t width, height;
        int bits;
        const char* reason;
    };
    // The refusals cover an empty picture, a side above 65535, and a total that is too big though
    // each side fits: 30000 rows of 90000 bytes are 2.7 billion bytes. The last height is negative
    // and its magnitude, 2147483648, does not fit an int, yet the message must show it as a
    // positive number.
    const Case cases[] = {
        {0, 5, 8, "the picture has no pixels (0 x 5 at 8 bits)"},
        {70000, 1, 8, "the picture's 70000 x 1 pixels are more than the display surface holds"},
        {30000, 30000, 24,
         "the picture's 30000 x 30000 pixels are more than the display surface holds"},
        {10, INT_MIN, 8,
         "the picture's 10 x 2147483648 pixels are more than the display surface holds"},
    };
    Write("pic.gif", "GIF89a");
    for (const Case& c : cases) {
        MakePatternSurface(200, 100);
        ShowSurface(KindGif);
        // A 200 x 100 picture is centred in the 400 x 300 pane with its corner at (100, 100), so
        // pane position (150, 150) shows picture position (50, 50). This proves that an earlier
        // picture was there to lose.
        ASSERT_EQ(ShownAt(150, 150), Spot(50, 50));
        ForgetLoadFailure();
        RowSink sink(true);
        EXPECT_FALSE(sink.Begin(c.width, c.height, c.bits)) << c.reason;
        EXPECT_EQ(Surface.bitmap, nullptr) << "no earlier picture is left";
        EXPECT_EQ(Surface.header.biWidth, 0);
        EXPECT_EQ(Picture().width, 0);
        EXPECT_TRUE(sink.Row(0).empty());
        EXPECT_TRUE(sink.Pixels().empty());
        EXPECT_EQ(LoadFailure(), c.reason);
        EXPECT_EQ(Pixel(Shell.ViewPane, 200, 150), kLightGrey);
    }
}

TEST_F(RowSinkTest, AnAdoptedHeaderOfAnyDepthIsBottomUpWithRowsOfTheBitmapsOwnStride) {
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        BITMAPINFOHEADER header{};
        header.biSize = sizeof header;
        header.biWidth = 5;
        header.biHeight = -3; // a top-down file
        header.biPlanes = 1;
        header.biBitCount = static_cast<WORD>(bits);
        RowSink sink(false);
        ASSERT_TRUE(sink.Begin(header)) << bits;
        EXPECT_EQ(Surface.header.biHeight, 3);
        DIBSECTION dib{};
        ASSERT_NE(GetObjectA(Surface.bitmap, sizeof dib, &dib), 0);
        // The expected stride is read from the bitmap, not worked out again. Rows are rounded up
        // to four bytes: five pixels take 4 bytes at 1 or 4 bits, 8 at 8 bits, 12 at 16, 16 at 24
        // and 20 at 32.
        const auto stride = static_cast<std::size_t>(dib.dsBm.bmWidthBytes);
        EXPECT_EQ(sink.Row(0).size(), stride) << bits;
        EXPECT_EQ(sink.Pixels().size(), stride * 3) << bits;
        EXPECT_EQ(sink.Row(2).data(), Surface.bits) << bits;
    }
}

TEST_F(RowSinkTest, AReadThatMakesNoSurfaceLeavesNoEarlierPicture) {
    Write("pic.gif", "GIF89a"); // an entry for the pane to show the surface as
    MakePatternSurface(200, 100);
    ShowSurface(KindGif);
    ASSERT_EQ(ShownAt(150, 150), Spot(50, 50));
    RowSink(false).ShowNothing();
    EXPECT_EQ(Surface.bitmap, nullptr);
    EXPECT_EQ(Surface.header.biWidth, 0);
    // The bitmap is already deleted, but nothing has repainted the pane, so its old pixels remain.
    EXPECT_EQ(ShownAt(150, 150), Spot(50, 50)) << "a load that does not draw leaves the pane";
    RowSink(true).ShowNothing();
    EXPECT_EQ(Pixel(Shell.ViewPane, 150, 150), kLightGrey);
}

} // namespace
