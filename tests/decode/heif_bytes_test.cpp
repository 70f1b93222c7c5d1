// The HEIF reader as a function on bytes in memory, into a picture of its own. The files are
// made here by the library's own encoders (x265 for HEVC, aom for AV1), lossless, so that the
// picture read back can be held to the samples they were made from.
#include "decode/heif/heif_reader.h"
#include "decode/library_rows.h"
#include "tests/decode/reader_bytes.h"
#include "tools/heif_files.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using heif_files::Samples;

// A pattern with every channel different from its neighbours, and alpha from clear to opaque.
Samples Pattern(int width, int height, int channels, int bits) {
    // Samples lie row by row with the channels of a pixel side by side, which is the layout
    // Expected indexes.
    Samples s{width, height, channels, bits, {}};
    const int largest = (1 << bits) - 1;
    // Alpha, channel 3, is a ramp along the row: for 7 pixels of 8 bits 0, 42, 85, 127, 170, 212,
    // 255. The max keeps a picture one pixel wide from dividing by zero. The other channels wrap
    // within the sample range.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                s.data.push_back(static_cast<std::uint16_t>(
                    c == 3 ? (x * largest) / std::max(width - 1, 1)
                           : (x * 377 + y * 111 + c * 711) % (largest + 1)));
    return s;
}

std::uint8_t To8Bits(std::uint16_t v, int bits) {
    const int largest = (1 << bits) - 1;
    // Adding half the divisor rounds to the nearest: the 10-bit value 512 gives 131071 / 1023 =
    // 128. With 8 bits the value comes back unchanged.
    return static_cast<std::uint8_t>((v * 255 + largest / 2) / largest);
}

// The rows the reader should give: blue, green, red, alpha laid over the pane's grey.
std::vector<std::uint8_t> Expected(const Samples& s) {
    std::vector<std::uint8_t> bgr;
    for (int p = 0; p < s.width * s.height; ++p) {
        const std::uint16_t* px = &s.data[static_cast<std::size_t>(p) * s.channels];
        // A picture without alpha counts as opaque.
        const std::uint8_t alpha = s.channels == 4 ? To8Bits(px[3], s.bits) : 255;
        // The samples are red first and the rows blue first, hence the downward count. Grey has
        // one channel, which is read three times.
        for (int c = 2; c >= 0; --c)
            bgr.push_back(OverBackground(To8Bits(px[s.channels == 1 ? 0 : c], s.bits), alpha));
    }
    return bgr;
}

std::vector<std::uint8_t> Pixels(MemoryPicture& picture) {
    std::vector<std::uint8_t> all;
    // The bytes of a row that hold pixels. A 24-bit row is padded to a multiple of four, 7 pixels
    // taking 21 bytes of 24, and the padding must stay out of the comparison with Expected.
    const auto used = static_cast<std::size_t>(picture.Header().biWidth) * 3;
    for (int r = 0; r < picture.Header().biHeight; ++r) {
        const std::vector<std::uint8_t> row = reader_bytes::RowOf(picture, r, used);
        all.insert(all.end(), row.begin(), row.end());
    }
    return all;
}

ReadResult ReadBytes(const std::string& bytes, MemoryPicture& picture) {
    return reader_bytes::ReadBytes(ReadHeif, bytes, picture);
}

// One channel is grey, three are colour, and four are colour with alpha.
struct PictureCase {
    const char* what;
    heif_compression_format format;
    int channels;
    int bits;
};

const PictureCase kPictures[] = {
    {"HEVC colour", heif_compression_HEVC, 3, 8},
    {"HEVC colour and alpha", heif_compression_HEVC, 4, 8},
    {"HEVC grey", heif_compression_HEVC, 1, 8},
    {"HEVC 10-bit colour", heif_compression_HEVC, 3, 10},
    {"HEVC 10-bit colour and alpha", heif_compression_HEVC, 4, 10},
    {"HEVC 12-bit grey", heif_compression_HEVC, 1, 12},
    {"AV1 colour", heif_compression_AV1, 3, 8},
    {"AV1 colour and alpha", heif_compression_AV1, 4, 8},
    {"AV1 grey", heif_compression_AV1, 1, 8},
};

TEST(HeifBytes, EachKindOfPictureReadsAsTheSamplesItWasMadeFrom) {
    for (const PictureCase& c : kPictures) {
        // A width of 7 gives rows that need padding, and the unequal sides show up a swap of width
        // and height.
        const Samples samples = Pattern(7, 5, c.channels, c.bits);
        heif_files::Options options;
        options.format = c.format;
        const std::string file = heif_files::Encode(samples, options);
        // An ASSERT leaves the whole test, so the kinds after a failing one are not tried.
        ASSERT_FALSE(file.empty()) << c.what << ": the encoder made no file";
        MemoryPicture picture;
        const ReadResult result = ReadBytes(file, picture);
        ASSERT_TRUE(result.HoldsPicture()) << c.what << ": " << result.reason;
        EXPECT_EQ(result.reason, "") << c.what;
        EXPECT_EQ(picture.Header().biWidth, 7) << c.what;
        EXPECT_EQ(picture.Header().biHeight, 5) << c.what;
        // The 10-bit and 12-bit samples, the grey ones and those with alpha also come out as
        // 24-bit colour.
        EXPECT_EQ(picture.Header().biBitCount, 24) << c.what;
        EXPECT_EQ(Pixels(picture), Expected(samples)) << c.what;
    }
}

// A TIFF header and one directory holding the orientation tag (274) of value 6.
const std::vector<std::uint8_t> kExifTurnedRight = {
    'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0};

TEST(HeifBytes, HandsOnTheProfileAndNoTurnLeftWhateverTheExifOrientationSays) {
    heif_files::Options options;
    // Twelve bytes whose first four give that length, big-endian. They are no usable profile, so
    // getting them back shows that the reader passes the bytes on without interpreting them.
    options.iccProfile = {0, 0, 0, 12, 'n', 'o', 't', ' ', 'r', 'e', 'a', 'l'};
    options.exif = kExifTurnedRight;
    MemoryPicture picture;
    const ReadResult result = ReadBytes(heif_files::Encode(Pattern(4, 4, 3, 8), options), picture);
    ASSERT_TRUE(result.HoldsPicture()) << result.reason;
    EXPECT_EQ(result.colourProfile, options.iccProfile);
    // Orientation 1 means upright in Exif's numbering, so a caller that applies it turns nothing,
    // although the file's tag says 6.
    EXPECT_EQ(result.orientation, 1);
    EXPECT_EQ(picture.Header().biWidth, 4) << "the Exif orientation is not applied";

    // Encoded without options, so no ICC profile goes in; the same picture object takes a second
    // read.
    const ReadResult plain = ReadBytes(heif_files::Encode(Pattern(4, 4, 3, 8)), picture);
    EXPECT_TRUE(plain.colourProfile.empty()) << "a colour description is no ICC profile";
}

// The last place where the text stands in the file. A missing text fails the test but does not
// stop it; 0 is then returned so that the callers' writes still have a place inside the file.
std::size_t Find(const std::string& file, const std::string& what) {
    const std::size_t at = file.rfind(what);
    EXPECT_NE(at, std::string::npos) << what;
    return at == std::string::npos ? 0 : at;
}

// Big-endian, as the boxes store numbers: 70000 is written as 00 01 11 70. The four bytes are
// overwritten in place, so the file keeps its length and its boxes their offsets.
void Put32(std::string& file, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        file[at + i] = static_cast<char>(v >> (24 - 8 * i));
}

// The file declares width x height in its picture's 'ispe' box.
std::string Declaring(std::string file, std::uint32_t width, std::uint32_t height) {
    // From the type name on come 4 bytes of name, 4 of version and flags, then the width at 8 and
    // the height at 12. The file is taken by value, so the caller's bytes can serve further cases.
    const std::size_t ispe = Find(file, "ispe");
    Put32(file, ispe + 8, width);
    Put32(file, ispe + 12, height);
    return file;
}

// The library makes a picture smaller than 64 x 64 a grid of one tile; its description,
// version and flags 0, one row and column, then its 16-bit width and height.
std::string GridOf(std::string file, int small, std::uint16_t width, std::uint16_t height) {
    // The description of a square grid with sides of `small`, which must fit in one byte. As a
    // list of characters it keeps its zero bytes. For 8 it is 0 0 0 0 0 8 0 8, and a width of
    // 20000 turns bytes 4 and 5 into 4E 20.
    const std::string grid = {0, 0, 0, 0, 0, static_cast<char>(small), 0, static_cast<char>(small)};
    const std::size_t at = Find(file, grid);
    file[at + 4] = static_cast<char>(width >> 8);
    file[at + 5] = static_cast<char>(width & 0xff);
    file[at + 6] = static_cast<char>(height >> 8);
    file[at + 7] = static_cast<char>(height & 0xff);
    return file;
}

struct RefusedCase {
    const char* what;
    std::string bytes;
    std::string reason; // its start
};

TEST(HeifBytes, RefusesWhatItCannotShowWithItsReasonAndNoPicture) {
    // The 8 x 8 picture is stored as a grid, which GridOf needs; the 96 x 96 one is not below 64,
    // so its own 'ispe' box can be altered.
    const std::string small = heif_files::Encode(Pattern(8, 8, 3, 8));
    const std::string large = heif_files::Encode(Pattern(96, 96, 3, 8));
    ASSERT_FALSE(small.empty());
    ASSERT_FALSE(large.empty());
    // The cases fail at different stages: at the signature, in the boxes, at the library's limit,
    // at a coded size that contradicts the declared one, and at the surface's limit.
    const RefusedCase cases[] = {
        {"not the format", "\x89PNG\r\n\x1a\n not at all a HEIF file", "not a HEIF file"},
        {"cut short", large.substr(0, large.size() - 200),
         "a HEIF file that cannot be read: Invalid input: Unexpected end of file"},
        {"cut inside its boxes", large.substr(0, 300), "a HEIF file that cannot be read"},
        {"declaring a side above the library's limit", Declaring(large, 70000, 16),
         "a HEIF file that cannot be read: Memory allocation error: Security limit exceeded"},
        {"declaring less than its stream holds", Declaring(large, 16, 16),
         "a HEIF picture that is not of the size its file declares"},
        {"a grid declaring more than the surface holds", GridOf(small, 8, 20000, 20000),
         "a HEIF file holding a coded picture of 20000 x 20000, more than can be shown"},
    };
    for (const RefusedCase& c : cases) {
        MemoryPicture picture;
        const ReadResult result = ReadBytes(c.bytes, picture);
        EXPECT_FALSE(result.HoldsPicture()) << c.what;
        // Only the start is compared, since the library's own wording may follow it.
        EXPECT_TRUE(result.reason.starts_with(c.reason)) << c.what << ": " << result.reason;
    }
}

TEST(HeifBytes, APictureTheSurfaceCannotHoldIsRefusedByTheTargetBeforeDecoding) {
    MemoryPicture picture;
    const ReadResult result =
        ReadBytes(Declaring(heif_files::Encode(Pattern(96, 96, 3, 8)), 65535, 65535), picture);
    EXPECT_FALSE(result.HoldsPicture());
    EXPECT_EQ(result.reason, "") << "the target tells its refusal itself";
    // The picture was never given a size, so nothing was decoded into it.
    EXPECT_EQ(picture.Header().biWidth, 0);
}

} // namespace
