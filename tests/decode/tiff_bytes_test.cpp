// The TIFF reader as a function on bytes in memory, into a picture of its own, on files
// libtiff's own encoder writes here: each picture's pixels against what its samples mean.
#include "decode/library_rows.h"
#include "decode/tiff/tiff_reader.h"
#include "tests/decode/reader_bytes.h"
#include "tests/decode/tiff_writer.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace tiff_test;
using reader_bytes::RowOf;

// Ties ReadTiff to the shared in-memory helper, so the tests pass only the file's bytes and a
// target. The pixels land in picture, while the returned ReadResult carries the reason,
// orientation and profile, so a test checks both. The helper is called by its qualified name
// because this function hides it.
ReadResult ReadBytes(const std::string& bytes, MemoryPicture& picture) {
    return reader_bytes::ReadBytes(ReadTiff, bytes, picture);
}

// Samples that take every value over the picture, differing from pixel to pixel and from
// sample to sample.
TiffPicture Filled(TiffPicture p) {
    // The largest sample value also sets the modulus below. At 8 bits, pixel (0, 0) gets 129, 148,
    // 167 and one step in x adds 55 modulo 256, so swapped channels or shifted pixels change the
    // result.
    const std::uint32_t most = p.bits == 16 ? 65535 : 255;
    p.values.clear();
    for (std::uint32_t y = 0; y < p.height; ++y)
        for (std::uint32_t x = 0; x < p.width; ++x)
            for (std::uint32_t s = 0; s < p.samples; ++s)
                p.values.push_back(static_cast<std::uint16_t>(
                    (x * 40503u + y * 9973u + s * 21011u + 129u) % (most + 1)));
    // The picture came in by value, so the caller's description stays without samples and only
    // this copy is ready for Bytes and Expected.
    return p;
}

// Scales 0..65535 to 0..255 to the nearest value: half the divisor is added before the division,
// so 128 gives 0, 129 gives 1 and 65535 gives 255. The largest product, 65535 * 255, fits in 32
// unsigned bits. Samples that are not 16-bit pass unchanged.
std::uint8_t Round(std::uint16_t v, int bits) {
    return bits == 16 ? static_cast<std::uint8_t>((v * 255u + 32767u) / 65535u)
                      : static_cast<std::uint8_t>(v);
}

// The blue, green, red a pixel of samples shows over the pane's grey.
using PixelMeaning = std::function<std::vector<std::uint8_t>(const std::uint16_t*)>;

// The inversion happens at the sample's full depth and the rounding after it, so a stored 8-bit
// 129 with 0 as white shows as 126. The one grey value fills all three channels.
PixelMeaning Grey(int bits, bool inverted) {
    return [=](const std::uint16_t* s) {
        const auto v =
            static_cast<std::uint16_t>(inverted ? (bits == 16 ? 65535 : 255) - s[0] : s[0]);
        const std::uint8_t g = Round(v, bits);
        return std::vector<std::uint8_t>{g, g, g};
    };
}

// Samples are stored red, green, blue, and the target holds blue, green, red, hence the indices
// from 2 down to 0.
PixelMeaning Rgb(int bits) {
    return [=](const std::uint16_t* s) {
        return std::vector<std::uint8_t>{Round(s[2], bits), Round(s[1], bits), Round(s[0], bits)};
    };
}

// The number of colour samples is also the index of the alpha sample: s[3] after RGB, s[1] after
// grey. The casts take samples as 8-bit without Round, so this meaning fits 8-bit pictures only.
PixelMeaning StraightAlpha(int colours) {
    return [=](const std::uint16_t* s) {
        const auto a = static_cast<std::uint8_t>(s[colours]);
        std::vector<std::uint8_t> bgr;
        // With one colour sample the index stays 0, so the grey is composited three times and
        // yields three equal channels.
        for (int c = 2; c >= 0; --c)
            bgr.push_back(OverBackground(static_cast<std::uint8_t>(s[colours == 3 ? c : 0]), a));
        return bgr;
    };
}

// Colours multiplied by alpha already: the grey adds what the alpha leaves, at most white.
PixelMeaning PremultipliedAlpha(int bits) {
    return [=](const std::uint16_t* s) {
        const std::uint8_t a = Round(s[3], bits);
        // The share of the background grey, 192, that shows through, rounded to nearest: alpha 0
        // gives 192, 128 gives 96 and 255 gives 0.
        const int behind = (192 * (255 - a) + 127) / 255;
        std::vector<std::uint8_t> bgr;
        // Filled does not keep colours below their alpha, so the sum can pass 255 and must be
        // capped. In the 8-bit case pixel (2, 0) has red 239 and alpha 40: 162 shows through, and
        // 401 becomes 255.
        for (int c = 2; c >= 0; --c)
            bgr.push_back(static_cast<std::uint8_t>(std::min(255, Round(s[c], bits) + behind)));
        return bgr;
    };
}

// Every row of the picture as it should be, top first.
std::vector<std::vector<std::uint8_t>> Expected(const TiffPicture& p, const PixelMeaning& m) {
    // Built from the samples alone, never from the file, so it is independent of both the encoder
    // and the reader. The picture must have been through Filled first, because the indexing below
    // assumes width * height * samples values.
    std::vector<std::vector<std::uint8_t>> rows;
    for (std::uint32_t y = 0; y < p.height; ++y) {
        std::vector<std::uint8_t> row;
        for (std::uint32_t x = 0; x < p.width; ++x) {
            const std::vector<std::uint8_t> bgr = m(&p.values[(y * p.width + x) * p.samples]);
            row.insert(row.end(), bgr.begin(), bgr.end());
        }
        rows.push_back(row);
    }
    return rows;
}

// Reads back only the three bytes per pixel in use: a row of 7 pixels gives 21 bytes and leaves
// out the padding that follows. The result has the same shape as Expected, so the two compare
// directly.
std::vector<std::vector<std::uint8_t>> Shown(MemoryPicture& picture) {
    std::vector<std::vector<std::uint8_t>> rows;
    const auto used = static_cast<std::size_t>(picture.Header().biWidth) * 3;
    for (int r = 0; r < picture.Header().biHeight; ++r)
        rows.push_back(RowOf(picture, r, used));
    return rows;
}

// One picture to write and the rule its samples follow. The meaning must agree with the picture's
// bits, sample count and photometric tag, as nothing checks that they match.
struct PictureCase {
    const char* what;
    TiffPicture picture;
    PixelMeaning meaning;
};

TEST(TiffBytes, EachKindOfPictureShowsWhatItsSamplesMean) {
    // What a case leaves out comes from TiffPicture's defaults: 8-bit RGB, LZW, contiguous, two
    // rows to a strip. Five rows therefore make strips of 2, 2 and 1 rows, which covers a short
    // last strip.
    const TiffPicture rgb{.width = 7, .height = 5};
    const TiffPicture grey{
        .width = 7, .height = 5, .samples = 1, .photometric = PHOTOMETRIC_MINISBLACK};
    const PictureCase cases[] = {
        {"8-bit RGB, LZW strips", rgb, Rgb(8)},
        {"8-bit RGB, Deflate, one strip",
         {.width = 7, .height = 5, .compression = COMPRESSION_ADOBE_DEFLATE, .rowsPerStrip = 5},
         Rgb(8)},
        {"16-bit RGB, rounded", {.width = 7, .height = 5, .bits = 16}, Rgb(16)},
        {"8-bit grey", grey, Grey(8, false)},
        {"16-bit grey, rounded",
         {.width = 7, .height = 5, .bits = 16, .samples = 1, .photometric = PHOTOMETRIC_MINISBLACK},
         Grey(16, false)},
        {"8-bit grey, 0 is white",
         {.width = 7, .height = 5, .samples = 1, .photometric = PHOTOMETRIC_MINISWHITE},
         Grey(8, true)},
        {"RGB with alpha not multiplied in",
         {.width = 7, .height = 5, .samples = 4, .extra = EXTRASAMPLE_UNASSALPHA},
         StraightAlpha(3)},
        {"grey with alpha not multiplied in",
         {.width = 7,
          .height = 5,
          .samples = 2,
          .photometric = PHOTOMETRIC_MINISBLACK,
          .extra = EXTRASAMPLE_UNASSALPHA},
         StraightAlpha(1)},
        {"16-bit RGB with alpha multiplied in",
         {.width = 7, .height = 5, .bits = 16, .samples = 4, .extra = EXTRASAMPLE_ASSOCALPHA},
         PremultipliedAlpha(16)},
        {"8-bit RGB in 16 x 16 tiles, the last ones cut",
         {.width = 20, .height = 18, .tile = 16},
         Rgb(8)},
        {"16-bit grey in tiles",
         {.width = 20,
          .height = 18,
          .bits = 16,
          .samples = 1,
          .photometric = PHOTOMETRIC_MINISBLACK,
          .tile = 16},
         Grey(16, false)},
        {"8-bit RGB, planes apart (libtiff's conversion)",
         {.width = 7, .height = 5, .planar = PLANARCONFIG_SEPARATE},
         Rgb(8)},
        {"RGBA planes apart, alpha multiplied in (libtiff's conversion)",
         {.width = 7,
          .height = 5,
          .samples = 4,
          .extra = EXTRASAMPLE_ASSOCALPHA,
          .planar = PLANARCONFIG_SEPARATE},
         PremultipliedAlpha(8)},
        {"the first of three pages", {.width = 7, .height = 5, .pages = 3}, Rgb(8)},
    };
    // The cases carry no samples until Filled adds them here, and the same filled copy feeds both
    // the encoder and Expected. The tiled cases, 20 x 18 in tiles of 16, need four tiles, with 4
    // columns used on the right and 2 rows at the bottom.
    for (const PictureCase& c : cases) {
        const TiffPicture p = Filled(c.picture);
        MemoryPicture target;
        const ReadResult result = ReadBytes(Bytes(p), target);
        // A fatal check, since the header and rows read below mean nothing without a picture.
        ASSERT_TRUE(result.HoldsPicture()) << c.what << ": " << result.reason;
        EXPECT_EQ(result.reason, "") << c.what;
        EXPECT_EQ(target.Header().biBitCount, 24) << c.what;
        EXPECT_EQ(Shown(target), Expected(p, c.meaning)) << c.what;
    }
}

// Palettes and 1-bit pictures go through libtiff's conversion: a 16-bit colour map to its
// high bytes, 1-bit samples to black and white.
TEST(TiffBytes, PalettesAndBilevelPicturesShowTheirColours) {
    TiffPicture palette{.width = 5, .height = 3, .samples = 1, .photometric = PHOTOMETRIC_PALETTE};
    // Three tables of 256 entries, one entry for each value an 8-bit index can take, laid out red,
    // then green, then blue.
    palette.colourMap.assign(3 * 256, 0);
    for (int i = 0; i < 256; ++i) {
        // Multiplying by 257 repeats a byte in both halves, 5 becoming 0x0505, so the high byte
        // gives back exactly the 8-bit colour. Each channel follows another formula, so mixed-up
        // tables would show: index 129 means red 129, green 126, blue 135.
        palette.colourMap[i] = static_cast<std::uint16_t>(i * 257);
        palette.colourMap[256 + i] = static_cast<std::uint16_t>((255 - i) * 257);
        palette.colourMap[512 + i] = static_cast<std::uint16_t>((i * 7 % 256) * 257);
    }
    palette = Filled(palette);
    MemoryPicture target;
    ASSERT_TRUE(ReadBytes(Bytes(palette), target).HoldsPicture());
    EXPECT_EQ(Shown(target), Expected(palette, [](const std::uint16_t* s) {
                  const int i = s[0];
                  return std::vector<std::uint8_t>{static_cast<std::uint8_t>(i * 7 % 256),
                                                   static_cast<std::uint8_t>(255 - i),
                                                   static_cast<std::uint8_t>(i)};
              }));

    // Ten pixels a row, 0 white: 1010 0000 11 and 0000 1111 01.
    const TiffPicture fax{.width = 10,
                          .height = 2,
                          .bits = 1,
                          .samples = 1,
                          .photometric = PHOTOMETRIC_MINISWHITE,
                          .compression = COMPRESSION_CCITTFAX4,
                          .values = {0xA0, 0xC0, 0x0F, 0x40}};
    MemoryPicture bilevel;
    ASSERT_TRUE(ReadBytes(Bytes(fax), bilevel).HoldsPicture());
    const std::string rows[] = {"1010000011", "0000111101"};
    for (int r = 0; r < 2; ++r) {
        std::vector<std::uint8_t> expected;
        // A set bit is black here, because the picture is tagged with 0 as white.
        for (char bit : rows[r])
            expected.insert(expected.end(), 3, bit == '1' ? 0 : 255);
        EXPECT_EQ(RowOf(bilevel, r, 30), expected) << r;
    }
}

// The orientation and the profile are handed on; the rows stay as stored.
TEST(TiffBytes, TheOrientationAndColourProfileAreHandedOnNotApplied) {
    // The length is given because the bytes contain zeros. Without it the string would end at the
    // first one, be empty, and WriteTags would leave the profile tag out.
    const std::string profile("\0\0\1\0icc profile bytes", 21);
    for (std::uint16_t orientation : {1, 6, 8}) {
        const TiffPicture p = Filled(
            TiffPicture{.width = 7, .height = 5, .orientation = orientation, .profile = profile});
        MemoryPicture target;
        const ReadResult result = ReadBytes(Bytes(p), target);
        ASSERT_TRUE(result.HoldsPicture()) << orientation;
        EXPECT_EQ(result.orientation, orientation);
        EXPECT_EQ(std::string(result.colourProfile.begin(), result.colourProfile.end()), profile);
        // The expected rows are the same for every orientation: a reader that turned the picture
        // for 6 or 8 would fail here.
        EXPECT_EQ(Shown(target), Expected(p, Rgb(8))) << orientation;
    }
    MemoryPicture target;
    const ReadResult plain = ReadBytes(Bytes(Filled(TiffPicture{})), target);
    EXPECT_EQ(plain.orientation, 0) << "no tag, no orientation";
    EXPECT_TRUE(plain.colourProfile.empty());
}

// A little-endian TIFF file of 8-bit grey (or other samples) written by hand, for what
// libtiff's encoder will not write: sizes it cannot hold, strips the file does not hold.
struct TinyTiff {
    std::uint32_t width = 8;
    std::uint32_t height = 4;
    std::uint16_t bits = 8;
    std::uint16_t sampleFormat = SAMPLEFORMAT_UINT;
    std::uint32_t rowsPerStrip = 1;
    std::string data = {}; // the strips' bytes, as far as the file holds them
};

// This overload hides the writer's Bytes from ordinary lookup inside this namespace; calls with a
// TiffPicture still reach that one through their argument's namespace.
std::string Bytes(const TinyTiff& t) {
    const std::uint32_t strips = (t.height + t.rowsPerStrip - 1) / t.rowsPerStrip;
    const std::uint32_t stripBytes = t.width * t.rowsPerStrip * t.bits / 8;
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t count, value;
    };
    // The directory starts at 8 and takes a 2-byte count, ten 12-byte entries and a 4-byte link,
    // so the strip arrays start at 134. Four strips need 16 bytes of offsets and 16 of counts,
    // which puts the pixels at 166.
    const std::uint32_t arrays = 8 + 2 + 10 * 12 + 4, pixels = arrays + 8 * strips;
    const std::uint32_t offsets = strips == 1 ? pixels : arrays;
    const std::uint32_t counts = strips == 1 ? stripBytes : arrays + 4 * strips;
    // TIFF wants entries in ascending tag order. Type 3 is a 16-bit value and type 4 a 32-bit one.
    // Adding an entry means changing both the 10 in the layout above and the count written below.
    const Entry entries[] = {{256, 4, 1, t.width},     {257, 4, 1, t.height},
                             {258, 3, 1, t.bits},      {259, 3, 1, 1},
                             {262, 3, 1, 1},           {273, 4, strips, offsets},
                             {277, 3, 1, 1},           {278, 4, 1, t.rowsPerStrip},
                             {279, 4, strips, counts}, {339, 3, 1, t.sampleFormat}};
    // The explicit length keeps the zero bytes. The last four bytes are the directory's offset, 8,
    // directly after this header.
    std::string file("II*\0\x08\0\0\0", 8);
    auto put = [&file](std::uint32_t v, int bytes) {
        // Lowest byte first, as the II mark promises. This also lets a 16-bit value be written as
        // four bytes, since its two bytes then come first in the value field.
        for (int i = 0; i < bytes; ++i)
            file.push_back(static_cast<char>(v >> (8 * i)));
    };
    put(10, 2);
    for (const Entry& e : entries) {
        put(e.tag, 2);
        put(e.type, 2);
        put(e.count, 4);
        put(e.value, 4);
    }
    // A zero link ends the chain of directories: the file has one page.
    put(0, 4);
    if (strips > 1) {
        // Offsets come before counts, matching the positions computed above. With the default
        // sizes they are 166, 174, 182 and 190, whether or not the data reaches that far.
        for (std::uint32_t i = 0; i < strips; ++i)
            put(pixels + i * stripBytes, 4);
        for (std::uint32_t i = 0; i < strips; ++i)
            put(stripBytes, 4);
    }
    return file + t.data;
}

// The reason is compared whole, libtiff's own words in brackets included, so a libtiff that words
// its errors differently would fail these cases.
struct RefusedCase {
    const char* what;
    std::string bytes;
    std::string reason;
};

TEST(TiffBytes, FilesItCannotShowAreRefusedWithTheirReason) {
    // The writer stores the pixels before the directory, so dropping the last 20 bytes damages the
    // directory and what belongs to it, not the pixels. The magic number 0x4947 in the first case
    // is "GI" read low byte first.
    const std::string rgb = Bytes(Filled(TiffPicture{.width = 7, .height = 5}));
    const RefusedCase cases[] = {
        {"not a TIFF file", "GIF89a, not a TIFF file",
         "a TIFF file whose first directory cannot be read (Not a TIFF or MDI file, bad magic "
         "number 18759 (0x4947))"},
        {"cut off in its directory", rgb.substr(0, rgb.size() - 20),
         "a TIFF file whose first directory cannot be read (IO error during reading of "
         "\"BitsPerSample\")"},
        {"floating-point samples",
         Bytes(TinyTiff{.bits = 32, .sampleFormat = SAMPLEFORMAT_IEEEFP, .data = "x"}),
         "a TIFF picture libtiff cannot turn into colours (Sorry, can not handle images with "
         "32-bit samples)"},
        {"height 0", Bytes(TinyTiff{.height = 0}),
         "a TIFF file whose first directory cannot be read (Cannot handle zero number of strips)"},
        {"larger than any picture: the target refuses it and tells it itself",
         Bytes(TinyTiff{.width = 70000, .height = 70000, .data = "x"}), ""},
        {"of 20000 x 20000 pixels, more than the target takes",
         Bytes(TinyTiff{.width = 20000, .height = 20000, .data = "x"}), ""},
    };
    for (const RefusedCase& c : cases) {
        MemoryPicture target;
        const ReadResult result = ReadBytes(c.bytes, target);
        EXPECT_FALSE(result.HoldsPicture()) << c.what;
        EXPECT_EQ(result.reason, c.reason) << c.what;
        EXPECT_EQ(result.messageCode, 0) << c.what;
        // A refusal must leave the target without pixels, also where the target itself did the
        // refusing and the reason is empty.
        EXPECT_TRUE(target.Pixels().empty()) << c.what;
    }
}

// Data that ends early leaves the rows before it and says where it ended.
TEST(TiffBytes, AFileThatEndsInItsDataShowsTheRowsItHolds) {
    // Two whole rows of 8 bytes; the two bytes added below start the third strip, which promises
    // 8. Row 2, counted from 0, is therefore the first that cannot be read.
    const std::string rows = "\x01\x02\x03\x04\x05\x06\x07\x08\x11\x12\x13\x14\x15\x16\x17\x18";
    MemoryPicture target;
    const ReadResult result = ReadBytes(Bytes(TinyTiff{.data = rows + "\x21\x22"}), target);
    ASSERT_TRUE(result.HoldsPicture());
    // Only the start is compared, as the rest is libtiff's own text. Unlike a refusal, this result
    // holds a picture and a reason together.
    EXPECT_EQ(result.reason.rfind("a TIFF file whose data is damaged or ends early, at row 2 (", 0),
              0u)
        << result.reason;
    for (int r = 0; r < 2; ++r) {
        std::vector<std::uint8_t> expected;
        for (int x = 0; x < 8; ++x)
            expected.insert(expected.end(), 3, static_cast<std::uint8_t>(0x10 * r + x + 1));
        EXPECT_EQ(RowOf(target, r, 24), expected) << r;
    }
    // The two bytes present for row 2 are not shown: a row that is not complete stays zero.
    EXPECT_EQ(RowOf(target, 2, 24), std::vector<std::uint8_t>(24, 0)) << "rows past the end";
}

} // namespace
