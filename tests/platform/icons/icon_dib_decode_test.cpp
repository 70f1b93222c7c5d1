/*
 * Encodes small DIB icon images in memory with WriteDib, decodes them with DecodeDibIcon and
 * compares the ARGB pixels or the refusal with what is expected. The good cases pair a Dib, whose
 * callbacks give the stored pixel values, with a second function giving the decoded colour, so the
 * test doesn't reuse the decoder's arithmetic. The bad cases start from one valid image and alter
 * its encoded bytes at fixed header offsets or cut its end.
 */
#include "icon_test_files.h"

#include "platform/icons/icon_dib_decode.h"

#include <gtest/gtest.h>

namespace {

using icon_test::ByteVector;
using icon_test::Dib;
using platform::icon::DecodeDibIcon;
using platform::icon::IconPixels;

constexpr std::uint32_t kOpaque = 0xFF000000;

// Entry i repeats the digit i in all six places, so index 9 gives 0x999999. The 4-bit case relies
// on this when it computes its expected colour as index * 0x111111.
std::vector<std::uint32_t> Grey16() {
    std::vector<std::uint32_t> palette;
    for (std::uint32_t i = 0; i < 16; ++i)
        palette.push_back(i * 0x111111);
    return palette;
}

// The three channels differ at nearly every index, so swapped channels show up: entry 200 is red
// 200, green 55, blue 100, or 0xC83764.
std::vector<std::uint32_t> Ramp256() {
    std::vector<std::uint32_t> palette;
    for (std::uint32_t i = 0; i < 256; ++i)
        palette.push_back((i << 16) | ((255 - i) << 8) | (i / 2));
    return palette;
}

// Widens a 5-bit channel to 8 bits by repeating its top three bits at the bottom, so that full
// intensity stays full: 31 gives 248 | 7 = 255, and 1 gives 8 | 0 = 8.
std::uint8_t Expand5(std::uint32_t v) {
    return static_cast<std::uint8_t>((v << 3) | (v >> 2));
}

// Each format with an odd width (row padding) and two rows (bottom-up order); the pixel at
// (2, 1) is masked out.
struct FormatCase {
    const char* what;
    Dib dib;
    std::function<std::uint32_t(int x, int y)> expected; // before the mask
    // False when the image's own alpha decides; the mask in dib is then written but must have no
    // effect on the result.
    bool maskApplies;
};

std::vector<FormatCase> FormatCases() {
    // The masked pixel is in the bottom row, which is stored first. A decoder that forgot to flip
    // the mask would clear (2, 0) instead.
    const auto masked = [](int x, int y) { return x == 2 && y == 1; };
    const auto ramp = Ramp256();
    // Pixel values stay within each format's range: indexes 9 to 14 for 4 bits and 200 to 205 for
    // 8 bits. In the 32-bit alpha case the alpha is 0x40, 0x80 and 0xC0 for x = 0, 1 and 2, and
    // the colour must come back unscaled, although the mask marks each pixel transparent.
    return {
        {"1-bit",
         {3, 2, 1, {0x000000, 0xFFFFFF}, [](int x, int y) { return (x + y) % 2u; }, masked},
         [](int x, int y) { return kOpaque | ((x + y) % 2 ? 0xFFFFFF : 0); },
         true},
        {"4-bit",
         {3, 2, 4, Grey16(), [](int x, int y) { return x + 3u * y + 9; }, masked},
         [](int x, int y) { return kOpaque | (x + 3u * y + 9) * 0x111111; },
         true},
        {"8-bit",
         {3, 2, 8, ramp, [](int x, int y) { return 200u + x + 3 * y; }, masked},
         [ramp](int x, int y) { return kOpaque | ramp[200 + x + 3 * y]; },
         true},
        {"16-bit 5-5-5",
         {3,
          2,
          16,
          {},
          [](int x, int y) { return (31u << 10) | (1u << 5) | (x * 7u + y); },
          masked},
         [](int x, int y) {
             // Red 31 becomes 0xFF and green 1 becomes 8; blue varies, so at (2, 0) it is 14,
             // which widens to 112 | 3 = 115.
             return kOpaque | (0xFFu << 16) | (Expand5(1) << 8) | Expand5(x * 7u + y);
         },
         true},
        {"24-bit",
         {3, 2, 24, {}, [](int x, int y) { return 0x123456u + x * 0x10 + y * 0x1000; }, masked},
         [](int x, int y) { return kOpaque | (0x123456u + x * 0x10 + y * 0x1000); },
         true},
        {"32-bit alpha wins over a conflicting mask",
         {3,
          2,
          32,
          {},
          [](int x, int y) { return 0x40ABCDEFu + x * 0x40000000u + y; },
          [](int, int) { return true; }},
         [](int x, int y) { return 0x40ABCDEFu + x * 0x40000000u + y; },
         false},
        {"32-bit with no alpha takes the mask",
         {3, 2, 32, {}, [](int x, int y) { return 0x00ABCDEFu + x + y * 0x100; }, masked},
         [](int x, int y) { return kOpaque | (0xABCDEFu + x + y * 0x100); },
         true},
    };
}

TEST(IconDibDecode, EveryFormatDecodesTopDownWithItsMask) {
    for (const FormatCase& c : FormatCases()) {
        SCOPED_TRACE(c.what);
        IconPixels out;
        ASSERT_TRUE(DecodeDibIcon(icon_test::WriteDib(c.dib), &out));
        ASSERT_EQ(out.width, 3);
        ASSERT_EQ(out.height, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                // A masked pixel must be 0 in all four channels, not just in alpha, so its stored
                // colour may not leak through.
                const bool clear = c.maskApplies && c.dib.transparent(x, y);
                EXPECT_EQ(out.argb[y * 3 + x], clear ? 0u : c.expected(x, y)) << x << "," << y;
            }
    }
}

TEST(IconDibDecode, ColourTableLengthAndIndexesPastIt) {
    // biClrUsed 0 means the full table of 2^bits entries, so pixels start after 16 colours.
    Dib full{2, 1, 4, Grey16(), [](int x, int) { return x ? 15u : 1u; }};
    ByteVector image = icon_test::WriteDib(full);
    // Offset 32 is biClrUsed. WriteDib put 16 there and the 16 entries stay in place, so only the
    // announced count changes.
    icon_test::Poke32(image, 32, 0);
    IconPixels out;
    ASSERT_TRUE(DecodeDibIcon(image, &out));
    EXPECT_EQ(out.argb[0], kOpaque | 0x111111);
    EXPECT_EQ(out.argb[1], kOpaque | 0xFFFFFF);

    // Two colours in the table: index 5 lies past it and shows black.
    Dib shortTable{2, 1, 8, {0xFF0000, 0x00FF00}, [](int x, int) { return x ? 5u : 1u; }};
    ASSERT_TRUE(DecodeDibIcon(icon_test::WriteDib(shortTable), &out));
    EXPECT_EQ(out.argb[0], kOpaque | 0x00FF00);
    EXPECT_EQ(out.argb[1], kOpaque);
}

// A valid 24-bit 4 x 4 image, changed by each case.
struct BadCase {
    const char* what;
    std::function<void(ByteVector&)> change;
    bool decodes;
};

TEST(IconDibDecode, HeadersAndLengthsAreChecked) {
    // Builds a change that overwrites one 32-bit header field. The returned lambda copies at and v
    // because it runs after set32 has returned.
    const auto set32 = [](std::size_t at, std::uint32_t v) {
        return [at, v](ByteVector& b) { icon_test::Poke32(b, at, v); };
    };
    // The 40-byte header and 16 pixels of 3 bytes end at 88. Rows of 12 bytes need no padding; the
    // mask adds 4 rows of 4 bytes, for 104 in all.
    const std::size_t pixelsEnd = 40 + 16 * 3;
    // The stored height counts colour and mask rows together: it is 8 for this image, -8 would be
    // its top-down form, and 1 halves to 0 rows. The unchanged case proves that each refusal comes
    // from the change itself.
    const BadCase cases[] = {
        {"unchanged", [](ByteVector&) {}, true},
        {"core header size 12", set32(0, 12), false},
        {"header longer than the image", set32(0, 4000), false},
        {"width 0", set32(4, 0), false},
        {"width 257", set32(4, 257), false},
        {"negative height (top-down)", set32(8, static_cast<std::uint32_t>(-8)), false},
        {"stored height 1 leaves no rows", set32(8, 1), false},
        {"2 bits per pixel", [](ByteVector& b) { b[14] = 2; }, false},
        {"RLE8 compression", set32(16, 1), false},
        {"257 colours", set32(32, 257), false},
        {"mask cut short", [](ByteVector& b) { b.resize(b.size() - 1); }, false},
        {"no mask", [=](ByteVector& b) { b.resize(pixelsEnd); }, false},
        {"colours cut short", [=](ByteVector& b) { b.resize(pixelsEnd - 1); }, false},
        {"header cut short", [](ByteVector& b) { b.resize(39); }, false},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        ByteVector image = icon_test::SolidDib(4, 4, 0x336699);
        c.change(image);
        IconPixels out;
        EXPECT_EQ(DecodeDibIcon(image, &out), c.decodes);
    }
}

TEST(IconDibDecode, SizeLimitsAndAlphaImagesWithoutMask) {
    IconPixels out;
    ASSERT_TRUE(DecodeDibIcon(icon_test::SolidDib(256, 256, 0x010203), &out));
    EXPECT_EQ(out.argb.size(), 256u * 256u);
    // The last element is the bottom-right pixel, so this also shows that the largest accepted
    // size is filled to its end.
    EXPECT_EQ(out.argb.back(), kOpaque | 0x010203);
    EXPECT_FALSE(DecodeDibIcon(icon_test::SolidDib(256, 257, 0x010203), &out));

    // A 32-bit image with alpha needs no mask; without alpha it does.
    Dib alpha{2, 2, 32, {}, [](int, int) { return 0x80102030u; }};
    alpha.withMask = false;
    ASSERT_TRUE(DecodeDibIcon(icon_test::WriteDib(alpha), &out));
    EXPECT_EQ(out.argb[3], 0x80102030u);
    // Now the alpha byte is 0 in each pixel and withMask is still false, so nothing is left to
    // tell which pixels are opaque.
    alpha.pixel = [](int, int) { return 0x00102030u; };
    EXPECT_FALSE(DecodeDibIcon(icon_test::WriteDib(alpha), &out));
}

} // namespace
