/*
 * Checks StretchBlt pixel by pixel on small memory canvases, both where HALFTONE averages the
 * source pixels a destination pixel covers and where COLORONCOLOR picks one of them. A test fills
 * a source canvas, sets the stretch mode on the destination DC, stretches with SRCCOPY and reads
 * the destination back. The averages are worked out here from the formula or the colours that
 * filled the source, so the expected values do not come from the code under test. HALFTONE results
 * are mostly compared with a tolerance of one, COLORONCOLOR results exactly. The last tests cover
 * rectangles that leave the bitmaps or reach the limits of int.
 */
#include "gdi_test_fixture.h"

#include <climits>
#include <cstdlib>

namespace {

using gdi_test::Canvas;

// Takes one channel out of 0x00RRGGBB: shift 16 gives red, 8 green, 0 blue. The result is a signed
// int so that the differences taken in ExpectNear can go below zero.
int Channel(std::uint32_t rgb, int shift) {
    return static_cast<int>((rgb >> shift) & 0xFF);
}

// Lets each channel differ by one, so an average may be rounded either way. A failure prints the
// whole pixel in hex, not just the channel that is off.
void ExpectNear(std::uint32_t actual, int r, int g, int b) {
    EXPECT_LE(std::abs(Channel(actual, 16) - r), 1) << std::hex << actual;
    EXPECT_LE(std::abs(Channel(actual, 8) - g), 1) << std::hex << actual;
    EXPECT_LE(std::abs(Channel(actual, 0) - b), 1) << std::hex << actual;
}

TEST(GdiStretch, HalftoneAveragesACheckerToGrey) {
    Canvas source(2, 2, 32);
    source.SetRgb(0, 0, 0x000000);
    source.SetRgb(1, 0, 0xFFFFFF);
    source.SetRgb(0, 1, 0xFFFFFF);
    source.SetRgb(1, 1, 0x000000);
    Canvas dest(1, 1, 32);
    SetStretchBltMode(dest.dc(), HALFTONE);
    ASSERT_TRUE(StretchBlt(dest.dc(), 0, 0, 1, 1, source.dc(), 0, 0, 2, 2, SRCCOPY));
    // The mean is 2 * 255 / 4 = 127.5, so both neighbours are right. Red alone is looked at.
    const int grey = Channel(dest.Rgb(0, 0), 16);
    EXPECT_TRUE(grey == 127 || grey == 128) << grey;
}

TEST(GdiStretch, HalftoneHalvingAveragesEachTwoByTwoBlock) {
    Canvas source(96, 96, 24);
    // c is the byte within a 24-bit pixel: 0 blue, 1 green, 2 red. The wrap at 256 puts sharp
    // jumps inside blocks: at y 0 the blue of columns 36 and 37 is 252 and 3, and one row down it
    // is 9 and 16, so destination pixel (18, 0) must have blue (280 + 2) / 4 = 70.
    auto value = [](int x, int y, int c) { return (x * 7 + y * 13 + c * 50) % 256; };
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            for (int c = 0; c < 3; ++c)
                source.Row(y)[3 * x + c] = static_cast<std::uint8_t>(value(x, y, c));
    Canvas dest(48, 48, 32);
    SetStretchBltMode(dest.dc(), HALFTONE);
    ASSERT_TRUE(StretchBlt(dest.dc(), 0, 0, 48, 48, source.dc(), 0, 0, 96, 96, SRCCOPY));
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            // k runs over the block as (0,0), (1,0), (0,1), (1,1), with k % 2 as the column and k
            // / 2 as the row.
            int sum[3] = {0, 0, 0};
            for (int c = 0; c < 3; ++c)
                for (int k = 0; k < 4; ++k)
                    sum[c] += value(2 * x + k % 2, 2 * y + k / 2, c);
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // Adding 2 before dividing by 4 rounds to the nearest value. The sums are in byte
            // order, so red is sum[2].
            ExpectNear(dest.Rgb(x, y), (sum[2] + 2) / 4, (sum[1] + 2) / 4, (sum[0] + 2) / 4);
            // Ends the test at the first wrong pixel; otherwise a broken stretch could report all
            // 2304 of them.
            if (HasFailure())
                return;
        }
}

// A source this large is reduced on several threads, in bands of destination rows.
TEST(GdiStretch, HalftoneAveragesEachBlockOfALargeSource) {
    // The source is 1600 x 800, and each destination pixel stands for a block of 32 * 32 = 1024
    // source pixels.
    constexpr int kBlock = 32, kWidth = 50, kHeight = 25;
    Canvas source(kWidth * kBlock, kHeight * kBlock, 24);
    // x * y % 5 adds 0 to 4, so a row is not simply the row above it shifted by a constant 13.
    auto value = [](int x, int y, int c) { return (x * 7 + y * 13 + c * 50 + x * y % 5) % 256; };
    for (int y = 0; y < kHeight * kBlock; ++y)
        for (int x = 0; x < kWidth * kBlock; ++x)
            for (int c = 0; c < 3; ++c)
                source.Row(y)[3 * x + c] = static_cast<std::uint8_t>(value(x, y, c));
    Canvas dest(kWidth, kHeight, 32);
    SetStretchBltMode(dest.dc(), HALFTONE);
    ASSERT_TRUE(StretchBlt(dest.dc(), 0, 0, kWidth, kHeight, source.dc(), 0, 0, kWidth * kBlock,
                           kHeight * kBlock, SRCCOPY));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            long sum[3] = {0, 0, 0};
            for (int c = 0; c < 3; ++c)
                for (int k = 0; k < kBlock * kBlock; ++k)
                    sum[c] += value(kBlock * x + k % kBlock, kBlock * y + k / kBlock, c);
            // n is 1024, and the n / 2 = 512 added below rounds each mean to the nearest value.
            const long n = kBlock * kBlock;
            SCOPED_TRACE(testing::Message() << x << "," << y);
            ExpectNear(dest.Rgb(x, y), static_cast<int>((sum[2] + n / 2) / n),
                       static_cast<int>((sum[1] + n / 2) / n),
                       static_cast<int>((sum[0] + n / 2) / n));
            if (HasFailure())
                return;
        }
}

// Sums of long runs are gathered before their 16-bit lanes could overflow.
TEST(GdiStretch, HalftoneAveragesARunOfManyThousandPixels) {
    // One destination pixel takes in the whole row. Its blue sum is 20000 * 255 = 5,100,000, while
    // a 16-bit lane is full after 257 such pixels (257 * 255 = 65535).
    Canvas source(20000, 1, 24);
    for (int x = 0; x < 20000; ++x)
        for (int c = 0; c < 3; ++c)
            source.Row(0)[3 * x + c] = static_cast<std::uint8_t>(c == 0 ? 255 : x % 2 * 200);
    Canvas dest(1, 1, 32);
    SetStretchBltMode(dest.dc(), HALFTONE);
    ASSERT_TRUE(StretchBlt(dest.dc(), 0, 0, 1, 1, source.dc(), 0, 0, 20000, 1, SRCCOPY));
    // Green and red alternate between 0 and 200, which gives 100. Blue is the constant 255 and
    // comes last, as ExpectNear takes r, g, b.
    ExpectNear(dest.Rgb(0, 0), 100, 100, 255);
}

TEST(GdiStretch, HalftoneWeighsPartlyCoveredPixels) {
    // Each destination pixel covers one and a half source pixels, and the middle one is shared.
    // Weighing whole pixels equally would give 45 and 135 instead of 30 and 150.
    Canvas source(3, 1, 32);
    source.SetRgb(0, 0, 0x000000);
    source.SetRgb(1, 0, 0x5A5A5A); // 90
    source.SetRgb(2, 0, 0xB4B4B4); // 180
    Canvas dest(2, 1, 32);
    SetStretchBltMode(dest.dc(), HALFTONE);
    ASSERT_TRUE(StretchBlt(dest.dc(), 0, 0, 2, 1, source.dc(), 0, 0, 3, 1, SRCCOPY));
    ExpectNear(dest.Rgb(0, 0), 30, 30, 30);    // (0 + 90 / 2) / 1.5
    ExpectNear(dest.Rgb(1, 0), 150, 150, 150); // (90 / 2 + 180) / 1.5
}

TEST(GdiStretch, ColorOnColorTakesThePixelUnderEachCentre) {
    Canvas source(4, 1, 32);
    for (int x = 0; x < 4; ++x)
        source.SetRgb(x, 0, 0x111111u * (x + 1));
    Canvas half(2, 1, 32);
    SetStretchBltMode(half.dc(), COLORONCOLOR);
    // The centres of the two destination pixels fall at source 0.5 * 2 = 1 and 1.5 * 2 = 3, so
    // pixels 1 and 3 are taken and 0 and 2 are dropped. Rounding down to the left edge would give
    // 0x111111 and 0x333333.
    ASSERT_TRUE(StretchBlt(half.dc(), 0, 0, 2, 1, source.dc(), 0, 0, 4, 1, SRCCOPY));
    EXPECT_EQ(half.Rgb(0, 0), 0x222222u);
    EXPECT_EQ(half.Rgb(1, 0), 0x444444u);

    Canvas twice(4, 1, 32);
    SetStretchBltMode(twice.dc(), COLORONCOLOR);
    // Enlarges just the first two source pixels: the centres lie at 0.25, 0.75, 1.25 and 1.75, so
    // each pixel appears twice.
    ASSERT_TRUE(StretchBlt(twice.dc(), 0, 0, 4, 1, source.dc(), 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(twice.Rgb(0, 0), 0x111111u);
    EXPECT_EQ(twice.Rgb(1, 0), 0x111111u);
    EXPECT_EQ(twice.Rgb(2, 0), 0x222222u);
    EXPECT_EQ(twice.Rgb(3, 0), 0x222222u);
}

TEST(GdiStretch, PartlyOutsideDestinationsAndSourcesAreClipped) {
    Canvas source(2, 2, 32);
    source.SetRgb(0, 0, 0x000001);
    source.SetRgb(1, 0, 0x000002);
    source.SetRgb(0, 1, 0x000003);
    source.SetRgb(1, 1, 0x000004);
    Canvas dest(3, 3, 32);
    dest.FillRgb(0xEEEEEE);
    SetStretchBltMode(dest.dc(), COLORONCOLOR);
    // Destination pixel i of 4 reads source (i + 0.5) / 2: columns 0, 0, 1, 1; the first is off.
    ASSERT_TRUE(StretchBlt(dest.dc(), -1, -1, 4, 4, source.dc(), 0, 0, 2, 2, SRCCOPY));
    // The rectangle starts at -1, so canvas pixel 0 is its pixel 1, with the centre at 0.75 in
    // source 0. Canvas pixel 1 is its pixel 2, at 1.25 in source 1. Clipping must keep this offset
    // and not start the scaling afresh at the canvas edge.
    EXPECT_EQ(dest.Rgb(0, 0), 0x000001u);
    EXPECT_EQ(dest.Rgb(1, 0), 0x000002u);
    EXPECT_EQ(dest.Rgb(2, 2), 0x000004u);

    Canvas other(3, 1, 32);
    other.FillRgb(0xEEEEEE);
    SetStretchBltMode(other.dc(), HALFTONE);
    // The right half of the source rectangle lies beyond the bitmap: those pixels stay.
    ASSERT_TRUE(StretchBlt(other.dc(), 0, 0, 2, 1, source.dc(), 1, 0, 4, 1, SRCCOPY));
    // This pixel covers source columns 1 and 2, and column 2 does not exist. The full value 2
    // shows that the missing column is left out of the average; counted as black it would give 1.
    EXPECT_EQ(other.Rgb(0, 0), 0x000002u);
    EXPECT_EQ(other.Rgb(1, 0), 0xEEEEEEu);
    // Lies right of the two-pixel destination rectangle, so the fill must still be there.
    EXPECT_EQ(other.Rgb(2, 0), 0xEEEEEEu);
}

TEST(GdiStretch, ExtremeRectanglesStayInsideTheTarget) {
    Canvas source(2, 2, 32);
    source.FillRgb(0x123456);
    Canvas dest(4, 4, 32);
    for (int mode : {HALFTONE, COLORONCOLOR}) {
        SetStretchBltMode(dest.dc(), mode);
        dest.FillRgb(0);
        // INT_MIN + INT_MAX is -1, so the rectangle ends before the canvas begins. Having nothing
        // to draw still counts as success.
        EXPECT_TRUE(StretchBlt(dest.dc(), INT_MIN, INT_MIN, INT_MAX, INT_MAX, source.dc(), 0, 0, 2,
                               2, SRCCOPY));
        // The right edge 2 + INT_MAX does not fit in an int, so edges have to be worked out in a
        // wider type. Pixel (1, 1) lies before the rectangle and keeps its 0; (3, 3) lies inside
        // and takes the source colour.
        EXPECT_TRUE(
            StretchBlt(dest.dc(), 2, 2, INT_MAX, INT_MAX, source.dc(), 0, 0, 2, 2, SRCCOPY));
        EXPECT_EQ(dest.Rgb(1, 1), 0u);
        EXPECT_EQ(dest.Rgb(3, 3), 0x123456u);
        // Here the source rectangle is the one that ends before the bitmap, so there is no pixel
        // to read, and again the call must succeed.
        EXPECT_TRUE(StretchBlt(dest.dc(), 0, 0, 4, 4, source.dc(), INT_MIN, INT_MIN, INT_MAX,
                               INT_MAX, SRCCOPY));
    }
    // Widths of opposite sign ask GDI for a mirrored picture; this call is expected to be refused.
    EXPECT_FALSE(StretchBlt(dest.dc(), 0, 0, -4, 4, source.dc(), 0, 0, 2, 2, SRCCOPY));
}

} // namespace
