// The JPEG XL reader as a function on bytes in memory, into a picture of its own. The files
// are written here by the library's encoder, losslessly, so the pixels the reader must give
// follow from the samples encoded.
#include "decode/jxl/jxl_reader.h"
#include "decode/library_rows.h"
#include "tests/decode/jxl_writer.h"
#include "tests/decode/reader_bytes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using jxl_test::Encode;
using jxl_test::Picture;
using reader_bytes::RowOf;

ReadResult ReadBytes(const std::string& bytes, MemoryPicture& picture) {
    return reader_bytes::ReadBytes(ReadJxl, bytes, picture);
}

// What a picture of the first frame's samples shows: 16-bit samples rounded to 8 bits, alpha
// mixed with the pane's grey; blue, green, red, top row first.
std::vector<std::uint8_t> Shown(const Picture& p) {
    std::vector<std::uint8_t> bgr;
    const bool alpha = p.channels % 2 == 0;
    const std::uint32_t colours = alpha ? p.channels - 1 : p.channels;
    auto eight = [&](std::uint32_t v) {
        return static_cast<std::uint8_t>(p.bits == 8 ? v : (v * 255 + 32767) / 65535);
    };
    for (std::size_t at = 0; at < std::size_t{p.width} * p.height * p.channels; at += p.channels) {
        const std::uint8_t a = alpha ? eight(p.samples[at + colours]) : 255;
        for (int c = 2; c >= 0; --c) {
            bgr.push_back(OverBackground(eight(p.samples[at + (colours == 1 ? 0 : c)]), a));
        }
    }
    return bgr;
}

std::vector<std::uint8_t> ReadPixels(MemoryPicture& target) {
    std::vector<std::uint8_t> bgr;
    const auto used = static_cast<std::size_t>(target.Header().biWidth) * 3;
    for (int r = 0; r < target.Header().biHeight; ++r) {
        const std::vector<std::uint8_t> row = RowOf(target, r, used);
        bgr.insert(bgr.end(), row.begin(), row.end());
    }
    return bgr;
}

// Samples of a pattern in which neighbours differ, each below limit.
std::vector<std::uint16_t> Pattern(std::size_t count, std::uint32_t limit, std::uint32_t seed) {
    std::vector<std::uint16_t> samples(count);
    std::uint32_t v = seed;
    for (std::uint16_t& s : samples) {
        v = v * 1103515245 + 12345;
        s = static_cast<std::uint16_t>((v >> 8) % limit);
    }
    return samples;
}

Picture Patterned(Picture p, std::uint32_t seed = 1) {
    p.samples = Pattern(std::size_t{p.width} * p.height * p.channels * p.frames,
                        p.bits == 8 ? 256 : 65536, seed);
    return p;
}

// Every 16-bit value once, as a 256 x 256 grey picture.
Picture EverySixteenBitValue() {
    Picture p{.width = 256, .height = 256, .channels = 1, .bits = 16};
    for (std::uint32_t v = 0; v < 65536; ++v)
        p.samples.push_back(static_cast<std::uint16_t>(v));
    return p;
}

struct PictureCase {
    const char* what;
    Picture picture;
};

TEST(JxlBytes, ReadsTheFirstFrameAtEightBitsWithAlphaMixedWithThePaneGrey) {
    const PictureCase cases[] = {
        // Wider than one 256-pixel group and large enough for several threads, which hand
        // rows over in pieces.
        {"RGB", Patterned({.width = 600, .height = 300})},
        {"grey", Patterned({.width = 5, .height = 3, .channels = 1})},
        {"grey and alpha", Patterned({.width = 4, .height = 3, .channels = 2})},
        {"RGBA", Patterned({.width = 7, .height = 2, .channels = 4})},
        {"16-bit grey", EverySixteenBitValue()},
        {"16-bit RGBA", Patterned({.width = 9, .height = 4, .channels = 4, .bits = 16})},
        {"progressive", Patterned({.width = 300, .height = 40, .progressive = true})},
        {"in the container", Patterned({.width = 6, .height = 5, .container = true})},
        {"animated", Patterned({.width = 8, .height = 4, .frames = 3})},
    };
    for (const PictureCase& c : cases) {
        const std::string file = Encode(c.picture);
        ASSERT_FALSE(file.empty()) << c.what << ": the encoder refused it";
        MemoryPicture target;
        const ReadResult result = ReadBytes(file, target);
        ASSERT_TRUE(result.HoldsPicture()) << c.what << ": " << result.reason;
        EXPECT_EQ(result.reason, "") << c.what;
        EXPECT_EQ(target.Header().biWidth, static_cast<LONG>(c.picture.width)) << c.what;
        EXPECT_EQ(target.Header().biHeight, static_cast<LONG>(c.picture.height)) << c.what;
        EXPECT_EQ(target.Header().biBitCount, 24) << c.what;
        EXPECT_TRUE(ReadPixels(target) == Shown(c.picture)) << c.what;
        EXPECT_EQ(result.orientation, 1) << c.what;
        EXPECT_TRUE(result.colourProfile.empty()) << c.what << ": sRGB";
    }
}

// The picture stays as stored, 3 x 2, for the program to turn by the orientation handed on.
TEST(JxlBytes, ThePictureComesAsStoredWithItsOrientationHandedOn) {
    const Picture stored = Patterned({.width = 3, .height = 2, .orientation = 6});
    MemoryPicture target;
    const ReadResult result = ReadBytes(Encode(stored), target);
    ASSERT_TRUE(result.HoldsPicture()) << result.reason;
    EXPECT_EQ(result.orientation, 6);
    EXPECT_EQ(target.Header().biWidth, 3);
    EXPECT_EQ(target.Header().biHeight, 2);
    EXPECT_TRUE(ReadPixels(target) == Shown(stored));
}

// The ICC profile the library gives for a picture in linear sRGB.
std::vector<std::uint8_t> LinearProfile() {
    MemoryPicture target;
    return ReadBytes(Encode(Patterned({.width = 2, .height = 2, .linear = true})), target)
        .colourProfile;
}

bool IsIccProfile(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() > 128 && std::string(bytes.begin() + 36, bytes.begin() + 40) == "acsp";
}

TEST(JxlBytes, ALosslessPictureInAnotherColourSpaceHandsOnItsProfile) {
    const std::vector<std::uint8_t> linear = LinearProfile();
    EXPECT_TRUE(IsIccProfile(linear)) << "the colour space the file names, as a profile";
    const Picture withProfile = Patterned({.width = 4, .height = 4, .icc = linear});
    MemoryPicture target;
    const ReadResult result = ReadBytes(Encode(withProfile), target);
    ASSERT_TRUE(result.HoldsPicture()) << result.reason;
    EXPECT_EQ(result.colourProfile, linear) << "the file's own ICC bytes";
    EXPECT_TRUE(ReadPixels(target) == Shown(withProfile)) << "its colours untouched";
}

// A lossy picture is kept in the library's own colour space, from which it is asked for in
// sRGB, the pane's; left alone the library would give the profile's linear values. A fifth of
// full intensity, linear, is 124 in sRGB.
TEST(JxlBytes, ALossyPictureWithAProfileOfItsOwnComesInSrgb) {
    Picture lossy{.width = 16, .height = 16, .lossless = false, .icc = LinearProfile()};
    lossy.samples.assign(16 * 16 * 3, 51);
    MemoryPicture target;
    const ReadResult result = ReadBytes(Encode(lossy), target);
    ASSERT_TRUE(result.HoldsPicture()) << result.reason;
    EXPECT_TRUE(result.colourProfile.empty());
    for (std::uint8_t v : ReadPixels(target))
        ASSERT_NEAR(v, 124, 2);
}

// A lossless picture is decoded in groups of 256 x 256 pixels, in order; those the file holds
// show, and those it lacks stay as the target made them.
TEST(JxlBytes, AFileCutShortInItsPixelsShowsTheGroupsItHoldsWithTheReason) {
    const Picture p = Patterned({.width = 600, .height = 300});
    const std::string file = Encode(p);
    MemoryPicture target;
    const ReadResult result = ReadBytes(file.substr(0, file.size() * 3 / 4), target);
    ASSERT_TRUE(result.HoldsPicture());
    EXPECT_EQ(result.reason, "a JPEG XL file whose data ends early");
    const std::vector<std::uint8_t> shown = ReadPixels(target), whole = Shown(p);
    for (std::size_t row = 0; row < 256; ++row)
        ASSERT_TRUE(std::equal(shown.begin() + row * 1800, shown.begin() + row * 1800 + 768,
                               whole.begin() + row * 1800))
            << "row " << row << " of the first group";
    EXPECT_FALSE(shown == whole);
}

struct RefusedCase {
    const char* what;
    std::string bytes;
    std::string reason; // empty: the target refused the size, which it tells itself
};

TEST(JxlBytes, AFileThatIsNoneTooLargeOrCutShortIsRefusedWithItsReason) {
    const std::string whole = Encode(Patterned({.width = 64, .height = 64}));
    const RefusedCase cases[] = {
        {"not the format", "GIF89a", "not a JPEG XL file"},
        {"empty", "", "not a JPEG XL file"},
        {"a side above 65535", jxl_test::Header(70000, 1), ""},
        {"more than 1 GiB of pixels", jxl_test::Header(40000, 40000), ""},
        {"cut in the header", whole.substr(0, 4), "a JPEG XL file whose data ends early"},
        {"a header and no frame", jxl_test::Header(64, 64), "a JPEG XL file whose data ends early"},
    };
    for (const RefusedCase& c : cases) {
        MemoryPicture target;
        const ReadResult result = ReadBytes(c.bytes, target);
        EXPECT_FALSE(result.HoldsPicture()) << c.what;
        EXPECT_EQ(result.reason, c.reason) << c.what;
        if (c.reason.empty()) {
            EXPECT_EQ(target.Header().biWidth, 0) << c.what << ": the target made no picture";
        }
    }
}

} // namespace
