/*
 * Copies between small bitmaps with BitBlt and checks single pixels or the raw bytes of a row. In
 * the clipping and overlap tests the expected colours come from SourceColor(), which gives each
 * position of these bitmaps its own colour, so a pixel taken from the wrong place shows. The other
 * tests convert between depths and colour tables, and check that another raster operation or a
 * null source is refused.
 */
#include "gdi_test_fixture.h"

#include <climits>

namespace {

using gdi_test::Canvas;
using gdi_test::Quad;

// Its blue byte is EF while SourceColor() leaves blue at 0, so an untouched pixel cannot be
// mistaken for a copied one.
constexpr std::uint32_t kUntouched = 0xABCDEF;

// Red holds x + 1 and green y + 1, so (2, 4) gives 0x030500. The + 1 keeps (0, 0) apart from
// black.
std::uint32_t SourceColor(int x, int y) {
    return 0x010000u * (x + 1) + 0x000100u * (y + 1);
}

TEST(GdiBlit, CopiesAreClippedAtEveryEdgeOfBothBitmaps) {
    struct Case {
        // Wider than int, because differences such as x - INT_MIN in the expected values below
        // would overflow an int.
        long long x, y, width, height, sx, sy;
    };
    // The source is 8 by 8 and the destination 10 by 10. The rows hang over the edges of each,
    // start far outside, or have huge, zero or negative sizes.
    const Case cases[] = {
        {1, 1, 4, 4, 0, 0},
        {-3, -2, 8, 8, 0, 0},
        {7, 8, 8, 8, 0, 0},
        {0, 0, 8, 8, -2, -3},
        {0, 0, 8, 8, 5, 6},
        {2, 2, 20, 20, 0, 0},
        {INT_MIN, INT_MIN, 8, 8, 0, 0},
        {INT_MAX, INT_MAX, 8, 8, 0, 0},
        {0, 0, INT_MAX, INT_MAX, 0, 0},
        {-1, -1, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
        {0, 0, 8, 8, INT_MAX, INT_MAX},
        {3, 3, 0, 5, 0, 0},
        {3, 3, -4, -4, 0, 0},
    };
    Canvas source(8, 8, 32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            source.SetRgb(x, y, SourceColor(x, y));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.width << "x" << c.height
                                        << " from " << c.sx << "," << c.sy);
        Canvas dest(10, 10, 32);
        dest.FillRgb(kUntouched);
        // The call succeeds even when clipping leaves nothing to copy, as with a width of 0 or a
        // start at INT_MAX.
        EXPECT_TRUE(BitBlt(dest.dc(), static_cast<int>(c.x), static_cast<int>(c.y),
                           static_cast<int>(c.width), static_cast<int>(c.height), source.dc(),
                           static_cast<int>(c.sx), static_cast<int>(c.sy), SRCCOPY));
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                // The source pixel that belongs at (x, y). For the row starting at -3, -2, pixel
                // (0, 0) takes source (3, 2), and (5, 0) stays untouched because 5 + 3 is not
                // below the width of 8. With a width of 0 or -4 no pixel is inside.
                const long long u = c.sx + (x - c.x), v = c.sy + (y - c.y);
                const bool inside = x >= c.x && x - c.x < c.width && y >= c.y &&
                                    y - c.y < c.height && u >= 0 && u < 8 && v >= 0 && v < 8;
                const std::uint32_t expected =
                    inside ? SourceColor(static_cast<int>(u), static_cast<int>(v)) : kUntouched;
                ASSERT_EQ(dest.Rgb(x, y), expected) << "at " << x << "," << y;
            }
    }
}

TEST(GdiBlit, OverlappingCopyWithinOneBitmapActsLikeMemmove) {
    Canvas c(5, 5, 32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            c.SetRgb(x, y, SourceColor(x, y));
    // The target lies one pixel right and down, so a plain copy from the top left would read
    // pixels it had already overwritten.
    ASSERT_TRUE(BitBlt(c.dc(), 1, 1, 4, 4, c.dc(), 0, 0, SRCCOPY));
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 5; ++x)
            ASSERT_EQ(c.Rgb(x, y), SourceColor(x - 1, y - 1)) << x << "," << y;
    // Now the other way, where a copy from the bottom right would go wrong. (3, 3) takes what is
    // at (4, 4), which the first copy set to SourceColor(3, 3).
    ASSERT_TRUE(BitBlt(c.dc(), 0, 0, 4, 4, c.dc(), 1, 1, SRCCOPY));
    EXPECT_EQ(c.Rgb(0, 0), SourceColor(0, 0));
    EXPECT_EQ(c.Rgb(3, 3), SourceColor(3, 3));
}

// Each source depth, with its bytes and colour table, copied into a 32-bit bitmap.
TEST(GdiBlit, EveryDepthConvertsToTrueColour) {
    const std::vector<RGBQUAD> four = {Quad(0, 0, 0), Quad(255, 0, 0), Quad(0, 255, 0),
                                       Quad(0, 0, 255)};
    struct Case {
        const char* what;
        int bits;
        std::vector<RGBQUAD> table;
        std::vector<std::uint8_t> row;
        std::vector<std::uint32_t> expected; // first 4 pixels
    };
    // 0xA0 starts with the bits 1010, so its pixels use entries 1, 0, 1, 0. At 16 bits the low
    // byte comes first: 00 7C is 0x7C00, all five red bits, which widen to FF. Index 200 has no
    // entry among the four and gives black.
    const Case cases[] = {
        {"1 bit, leftmost pixel in the high bit",
         1,
         {Quad(9, 9, 9), Quad(200, 100, 50)},
         {0xA0},
         {0xC86432, 0x090909, 0xC86432, 0x090909}},
        {"4 bits, high nibble first",
         4,
         four,
         {0x12, 0x30},
         {0xFF0000, 0x00FF00, 0x0000FF, 0x000000}},
        {"8 bits through the table",
         8,
         four,
         {3, 2, 1, 0},
         {0x0000FF, 0x00FF00, 0xFF0000, 0x000000}},
        {"8 bits past the table",
         8,
         four,
         {200, 1, 1, 1},
         {0x000000, 0xFF0000, 0xFF0000, 0xFF0000}},
        {"16 bits 5-5-5",
         16,
         {},
         {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0xFF, 0x7F},
         {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}},
        {"24 bits blue green red",
         24,
         {},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {0x030201, 0x060504, 0x090807, 0x0C0B0A}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas source(4, 1, c.bits, c.table);
        // Writing raw bytes instead of calling SetRgb() puts the bit layout itself under test.
        std::memcpy(source.Row(0), c.row.data(), c.row.size());
        Canvas dest(4, 1, 32);
        ASSERT_TRUE(BitBlt(dest.dc(), 0, 0, 4, 1, source.dc(), 0, 0, SRCCOPY));
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(dest.Rgb(x, 0), c.expected[static_cast<std::size_t>(x)]) << x;
    }
}

TEST(GdiBlit, TrueColourIntoIndexedPicksTheNearestTableEntry) {
    Canvas source(4, 1, 32);
    const std::uint32_t colors[4] = {0xF00000, 0x101010, 0x00E010, 0x808080};
    for (int x = 0; x < 4; ++x)
        source.SetRgb(x, 0, colors[x]);
    Canvas indexed(4, 1, 4, {Quad(0, 0, 0), Quad(255, 0, 0), Quad(0, 255, 0), Quad(255, 255, 255)});
    ASSERT_TRUE(BitBlt(indexed.dc(), 0, 0, 4, 1, source.dc(), 0, 0, SRCCOPY));
    // The nearest entries are red 1, black 0, green 2 and white 3, two to a byte with the left
    // pixel in the high half: 0x10 and 0x23. For the grey, 128 is 127 away from 255 but 128 away
    // from 0.
    EXPECT_EQ(indexed.Row(0)[0], 0x10);
    EXPECT_EQ(indexed.Row(0)[1], 0x23) << "grey 128 is nearer white than black";

    Canvas mono(4, 1, 1, {Quad(0, 0, 0), Quad(255, 255, 255)});
    ASSERT_TRUE(BitBlt(mono.dc(), 0, 0, 4, 1, source.dc(), 0, 0, SRCCOPY));
    // Only the fourth pixel is nearer to white, which gives 0001 in the high half. The low half
    // holds no pixels of this picture and is masked out.
    EXPECT_EQ(mono.Row(0)[0] & 0xF0, 0x10);

    Canvas wide(4, 1, 24);
    ASSERT_TRUE(BitBlt(wide.dc(), 0, 0, 4, 1, source.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(wide.Row(0)[0], 0x00);
    // Red is the third byte of a 24-bit pixel, so F0 from 0xF00000 ends up here.
    EXPECT_EQ(wide.Row(0)[2], 0xF0);
}

TEST(GdiBlit, OnlySourceCopyIsOffered) {
    Canvas a(2, 2, 32), b(2, 2, 32);
    EXPECT_FALSE(BitBlt(a.dc(), 0, 0, 2, 2, b.dc(), 0, 0, 0x00EE0086)); // SRCPAINT
    // The operation is the accepted one here, so the null source is what fails.
    EXPECT_FALSE(BitBlt(a.dc(), 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
}

} // namespace
