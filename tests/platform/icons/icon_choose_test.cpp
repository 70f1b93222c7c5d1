/*
 * Checks how one image is picked from the several an icon may hold. The choice is tested first on
 * plain size and depth records, then the probing that fills such records from the first bytes of a
 * PNG or DIB, and last the two together on raw bytes, where images that fail the probe drop out.
 * The byte builders here make just enough of a PNG for the probe.
 */
#include "icon_test_files.h"

#include "platform/icons/icon_choose.h"

#include <gtest/gtest.h>

namespace {

using platform::icon::ChooseIconImage;
using platform::icon::IconImageInfo;
using platform::icon::ProbeIconImage;

IconImageInfo Dib(int w, int h, int bits) {
    return {w, h, bits, false};
}

// PNG images are described as square and 32 bits deep, with the png flag set.
IconImageInfo Png(int side) {
    return {side, side, 32, true};
}

TEST(IconChoose, ClosestToThirtyTwo) {
    struct Case {
        const char* what;
        std::vector<IconImageInfo> images;
        std::size_t expected;
    };
    // expected is an index into images. By the longer side, 48 x 16 counts as 48 and 49 x 8 as 49,
    // so the first is within the limit and the second is not. An empty list also answers 0, so a
    // caller has to check for that before using the index.
    const Case cases[] = {
        {"exactly 32 x 32 beats larger and deeper",
         {Dib(16, 16, 32), Dib(32, 32, 4), Dib(48, 48, 32)},
         1},
        {"else the largest up to 48", {Dib(16, 16, 32), Dib(48, 48, 8), Dib(24, 24, 32)}, 1},
        {"up to 48 counts the longer side", {Dib(48, 16, 8), Dib(24, 24, 8), Dib(49, 8, 8)}, 0},
        {"else the smallest", {Dib(128, 128, 32), Png(256), Dib(64, 64, 8)}, 2},
        {"the deepest colour among equal sizes", {Dib(32, 32, 8), Dib(32, 32, 32)}, 1},
        {"a DIB before a PNG of the same size", {Png(32), Dib(32, 32, 8)}, 1},
        {"a PNG of the right size before a DIB of another", {Dib(48, 48, 32), Png(32)}, 1},
        {"the first of equals", {Dib(48, 48, 8), Dib(48, 48, 8)}, 0},
        {"none", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChooseIconImage(c.images), c.expected);
    }
}

// Builds the 8-byte signature and four big-endian words, 24 bytes in all, ending with the height.
// Nothing follows, so the probe has to manage without the rest of the file.
icon_test::ByteVector PngHeader(std::uint32_t chunkLength, std::uint32_t w, std::uint32_t h) {
    icon_test::ByteVector out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (std::uint32_t v : {chunkLength, 0x49484452u, w, h}) // "IHDR"
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<std::uint8_t>(v >> shift));
    return out;
}

// Drops the last byte, which leaves a PNG header with 23 bytes and an incomplete height. The input
// must not be empty.
icon_test::ByteVector Cut(icon_test::ByteVector bytes) {
    bytes.pop_back();
    return bytes;
}

TEST(IconChoose, ProbeReadsPngSizesAndRejectsOversizedOnes) {
    struct Case {
        icon_test::ByteVector bytes;
        bool ok;
        int side;
    };
    // An IHDR chunk holds 13 bytes, so a length of 12 is refused. Sides run from 1 to 256: 256
    // passes, while 257 and 0 do not.
    const Case cases[] = {
        {PngHeader(13, 1, 1), true, 1},
        {PngHeader(13, 256, 256), true, 256},
        {PngHeader(13, 257, 16), false, 0},
        {PngHeader(13, 16, 0), false, 0},
        {PngHeader(13, 0x1C000020, 32), false, 0}, // a width that would need gigabytes
        {PngHeader(12, 16, 16), false, 0},
        {Cut(PngHeader(13, 16, 16)), false, 0},
    };
    for (const Case& c : cases) {
        IconImageInfo info;
        // Stops on a wrong answer, because info is worth reading only after a successful probe.
        ASSERT_EQ(ProbeIconImage(c.bytes, &info), c.ok) << c.side;
        if (c.ok) {
            EXPECT_TRUE(info.png);
            EXPECT_EQ(info.width, c.side);
            EXPECT_EQ(info.height, c.side);
        }
    }
    IconImageInfo info;
    ASSERT_TRUE(ProbeIconImage(icon_test::SolidDib(24, 16, 0), &info));
    EXPECT_FALSE(info.png);
    EXPECT_EQ(info.width, 24);
    EXPECT_EQ(info.height, 16);
    EXPECT_EQ(info.bits, 24);
}

TEST(IconChoose, PickSkipsImagesThatDoNotProbe) {
    const icon_test::ByteVector junk(64, 0xEE);
    const icon_test::ByteVector small = icon_test::SolidDib(16, 16, 0);
    const icon_test::ByteVector large = icon_test::SolidDib(64, 64, 0);
    platform::checked::Bytes image;
    IconImageInfo info;
    // Neither good image is 32 x 32, so the largest up to 48 wins, which is the 16 x 16 one
    // although it comes last.
    ASSERT_TRUE(platform::icon::PickIconImage({junk, large, small}, &image, &info));
    // Compares addresses: the result is a view of the caller's bytes, not a copy, so those bytes
    // must outlive it.
    EXPECT_EQ(image.data(), small.data());
    EXPECT_EQ(info.width, 16);
    EXPECT_FALSE(platform::icon::PickIconImage({junk}, &image, &info));
}

} // namespace
