// The PNG reader on bytes in memory, into a picture of its own: files the PNG library writes
// in the test, of every colour type, depth and interlacing, against the pixels they were
// written from; the files it refuses or shows in part; what it hands on of the file's
// orientation and colour profile.
#include "decode/library_rows.h"
#include "decode/exif_orientation.h"
#include "decode/png/png_reader.h"
#include "tests/decode/png_writer.h"
#include "tests/decode/reader_bytes.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace png_test;
using reader_bytes::RowOf;

ReadResult ReadBytes(const std::string& bytes, MemoryPicture& picture) {
    return reader_bytes::ReadBytes(ReadPng, bytes, picture);
}

// Samples for each pixel of a colour type. Grey and palette files take the default, as a palette
// index counts as one sample.
int Channels(int colourType) {
    switch (colourType) {
    case SPNG_COLOR_TYPE_TRUECOLOR:
        return 3;
    case SPNG_COLOR_TYPE_GRAYSCALE_ALPHA:
        return 2;
    case SPNG_COLOR_TYPE_TRUECOLOR_ALPHA:
        return 4;
    default:
        return 1;
    }
}

// Sample c of pixel (x, y), at the file's depth: every value of a small depth, and at 16 bits
// values whose top byte alone is not the rounded one.
std::uint32_t Pattern(const PngFile& f, std::uint32_t x, std::uint32_t y, int c) {
    // Pixel (3, 2), sample 0, gives 111 + 182 + 0 + 6 = 299, which is 43 at 8 bits and index 4 in
    // a palette of 5. Nothing checks x and y against the file's size.
    const std::uint32_t value = x * 37 + y * 91 + static_cast<std::uint32_t>(c) * 53 + x * y;
    // The remainder keeps each index inside the palette, so an indexed file must have its palette
    // filled before this is called; an empty one would divide by zero.
    if (f.colourType == SPNG_COLOR_TYPE_INDEXED)
        return value % static_cast<std::uint32_t>(f.palette.size() / 3);
    // A value of 0 becomes 0x1FF, whose top byte is 1 although it rounds to 2 at 8 bits, so a
    // reader that merely drops the low byte is caught.
    if (f.bitDepth == 16)
        return (value * 2593u + 0x1FF) & 0xFFFF;
    return value & ((1u << f.bitDepth) - 1);
}

// The rows as the encoder takes them: samples packed from the high bits below 8 bits, in the
// machine's byte order at 16.
std::vector<std::uint8_t> Samples(const PngFile& f) {
    std::vector<std::uint8_t> bytes;
    const int channels = Channels(f.colourType);
    for (std::uint32_t y = 0; y < f.height; ++y) {
        std::uint32_t bits = 0;
        int used = 0;
        for (std::uint32_t x = 0; x < f.width; ++x)
            for (int c = 0; c < channels; ++c) {
                const std::uint32_t v = Pattern(f, x, y, c);
                if (f.bitDepth == 16) {
                    const auto sample = static_cast<std::uint16_t>(v);
                    const auto* b = reinterpret_cast<const std::uint8_t*>(&sample);
                    bytes.insert(bytes.end(), b, b + 2);
                    continue;
                }
                // Earlier samples end up in the higher bits. Depths of 1, 2, 4 and 8 all divide 8,
                // so the count reaches exactly 8 and no sample straddles two bytes.
                bits = bits << f.bitDepth | v;
                used += f.bitDepth;
                if (used == 8) {
                    bytes.push_back(static_cast<std::uint8_t>(bits));
                    bits = 0;
                    used = 0;
                }
            }
        // Each row starts on a new byte, so a part-filled one is padded with zero bits at its low
        // end: 2-bit samples 1, 2, 3 make 0x1B, pushed up by 2 to 0x6C.
        if (used > 0)
            bytes.push_back(static_cast<std::uint8_t>(bits << (8 - used)));
    }
    return bytes;
}

PngFile Made(std::uint32_t width, std::uint32_t height, int colourType, int bitDepth,
             std::uint32_t colours = 0) {
    PngFile f;
    f.width = width;
    f.height = height;
    f.colourType = colourType;
    f.bitDepth = bitDepth;
    // The green value 255 - i differs for each of up to 256 entries, so no two colours are alike
    // and a wrong index shows as a wrong colour. Entry 2 is 14, 253, 7.
    for (std::uint32_t i = 0; i < colours; ++i)
        f.palette.insert(f.palette.end(),
                         {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(255 - i),
                          static_cast<std::uint8_t>(i * 3 + 1)});
    // The samples come last because Pattern reads the colour type, the depth and the palette's
    // size.
    f.samples = Samples(f);
    return f;
}

// Only the flag changes. The samples stay in plain row order, so the same expected rows hold for a
// file with and without interlacing.
PngFile Interlaced(PngFile f) {
    f.interlaced = true;
    return f;
}

PngFile WithTransparency(PngFile f, spng_trns trns) {
    f.transparency = trns;
    return f;
}

// Scales a sample to 0..255, adding half the divisor so that the division rounds to the nearest: 7
// at 4 bits gives (1785 + 7) / 15 = 119. An 8-bit value comes back unchanged, and the largest
// 16-bit one times 255 still fits in 32 bits.
std::uint8_t To8(std::uint32_t value, int depth) {
    const std::uint32_t most = (1u << depth) - 1;
    return static_cast<std::uint8_t>((value * 255 + most / 2) / most);
}

// What pixel (x, y) shows, blue, green, red: its samples at 8 bits, rounded, over the pane's
// grey by its alpha or its file's transparent colour.
std::array<std::uint8_t, 3> Shown(const PngFile& f, std::uint32_t x, std::uint32_t y) {
    std::uint32_t v[4] = {};
    for (int c = 0; c < Channels(f.colourType); ++c)
        v[c] = Pattern(f, x, y, c);
    std::uint8_t rgb[3];
    // Opaque unless an alpha sample or the file's transparency says otherwise below.
    std::uint8_t alpha = 255;
    const int depth = f.bitDepth;
    switch (f.colourType) {
    case SPNG_COLOR_TYPE_INDEXED:
        for (int c = 0; c < 3; ++c)
            rgb[c] = f.palette[3 * v[0] + c];
        // The alpha table may be shorter than the palette; indexes past its end stay opaque.
        if (f.transparency && v[0] < f.transparency->n_type3_entries)
            alpha = f.transparency->type3_alpha[v[0]];
        break;
    case SPNG_COLOR_TYPE_GRAYSCALE:
    case SPNG_COLOR_TYPE_GRAYSCALE_ALPHA:
        // The transparent level is compared with the sample at the file's own depth, not with its
        // 8-bit value, since at 16 bits several levels round to the same byte.
        rgb[0] = rgb[1] = rgb[2] = To8(v[0], depth);
        if (f.colourType == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA)
            alpha = To8(v[1], depth);
        else if (f.transparency && v[0] == f.transparency->gray)
            alpha = 0;
        break;
    default:
        for (int c = 0; c < 3; ++c)
            rgb[c] = To8(v[c], depth);
        // An alpha sample takes precedence; otherwise a pixel is transparent only if all three of
        // its samples equal the key.
        if (f.colourType == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA)
            alpha = To8(v[3], depth);
        else if (f.transparency && v[0] == f.transparency->red && v[1] == f.transparency->green &&
                 v[2] == f.transparency->blue)
            alpha = 0;
    }
    return {OverBackground(rgb[2], alpha), OverBackground(rgb[1], alpha),
            OverBackground(rgb[0], alpha)};
}

std::vector<std::uint8_t> ShownRow(const PngFile& f, std::uint32_t y) {
    std::vector<std::uint8_t> row;
    for (std::uint32_t x = 0; x < f.width; ++x) {
        const auto bgr = Shown(f, x, y);
        row.insert(row.end(), bgr.begin(), bgr.end());
    }
    return row;
}

// One byte for each pixel whatever the file's depth, so a 1-bit file is expected unpacked.
std::vector<std::uint8_t> IndexRow(const PngFile& f, std::uint32_t y) {
    std::vector<std::uint8_t> row;
    for (std::uint32_t x = 0; x < f.width; ++x)
        row.push_back(static_cast<std::uint8_t>(Pattern(f, x, y, 0)));
    return row;
}

struct PictureCase {
    const char* what;
    PngFile file;
};

TEST(PngBytes, EveryColourTypeDepthAndInterlacingShowsItsPixelsAt24Bits) {
    spng_trns greyKey{};
    // The key is the level of pixel (3, 2), 43, so at least that pixel of the 9 x 7 picture is
    // transparent. Pattern needs only the type and depth here, so a file of one pixel will do.
    greyKey.gray = Pattern(Made(1, 1, 0, 8), 3, 2, 0);
    spng_trns rgbKey{};
    const PngFile rgb = Made(9, 7, SPNG_COLOR_TYPE_TRUECOLOR, 8);
    // The colour of pixel (4, 4), which is 16, 69, 122, so the key is sure to match somewhere in
    // the picture.
    rgbKey.red = Pattern(rgb, 4, 4, 0);
    rgbKey.green = Pattern(rgb, 4, 4, 1);
    rgbKey.blue = Pattern(rgb, 4, 4, 2);
    spng_trns alphas{};
    // Three alphas for a palette of five: transparent, half and opaque, with indexes 3 and 4 left
    // to the default.
    alphas.n_type3_entries = 3;
    alphas.type3_alpha[0] = 0;
    alphas.type3_alpha[1] = 128;
    alphas.type3_alpha[2] = 255;
    // The palette of 237 colours is one past the largest that the next test expects at 8 bits, and
    // the palette with alpha has to be blended; both must come out at 24 bits.
    const PictureCase cases[] = {
        {"grey, 1 bit", Made(11, 5, SPNG_COLOR_TYPE_GRAYSCALE, 1)},
        {"grey, 4 bits", Made(11, 5, SPNG_COLOR_TYPE_GRAYSCALE, 4)},
        {"grey, 8 bits", Made(11, 5, SPNG_COLOR_TYPE_GRAYSCALE, 8)},
        {"grey, 16 bits", Made(11, 5, SPNG_COLOR_TYPE_GRAYSCALE, 16)},
        {"grey with a transparent level",
         WithTransparency(Made(9, 7, SPNG_COLOR_TYPE_GRAYSCALE, 8), greyKey)},
        {"grey and alpha, 8 bits", Made(9, 7, SPNG_COLOR_TYPE_GRAYSCALE_ALPHA, 8)},
        {"colour, 8 bits", rgb},
        {"colour, 16 bits", Made(9, 7, SPNG_COLOR_TYPE_TRUECOLOR, 16)},
        {"colour with a transparent colour", WithTransparency(rgb, rgbKey)},
        {"colour and alpha, 8 bits", Made(9, 7, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 8)},
        {"colour and alpha, 16 bits", Made(9, 7, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 16)},
        {"a palette of 237 colours", Made(40, 9, SPNG_COLOR_TYPE_INDEXED, 8, 237)},
        {"a palette with alpha",
         WithTransparency(Made(9, 7, SPNG_COLOR_TYPE_INDEXED, 4, 5), alphas)},
        {"interlaced colour, 8 bits", Interlaced(Made(13, 11, SPNG_COLOR_TYPE_TRUECOLOR, 8))},
        {"interlaced grey, 2 bits", Interlaced(Made(13, 11, SPNG_COLOR_TYPE_GRAYSCALE, 2))},
        {"interlaced colour and alpha, 16 bits",
         Interlaced(Made(13, 11, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 16))},
        {"interlaced, one pixel", Interlaced(Made(1, 1, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 8))},
    };
    for (const PictureCase& c : cases) {
        const std::string png = Encode(c.file);
        ASSERT_FALSE(png.empty()) << c.what;
        MemoryPicture target;
        const ReadResult result = ReadBytes(png, target);
        ASSERT_TRUE(result.HoldsPicture()) << c.what << ": " << result.reason;
        // A picture can come with a reason, as a file cut short does, so an empty one is what
        // shows the file was read to its end.
        EXPECT_EQ(result.reason, "") << c.what;
        EXPECT_EQ(target.Header().biBitCount, 24) << c.what;
        ASSERT_EQ(target.Header().biWidth, static_cast<LONG>(c.file.width)) << c.what;
        ASSERT_EQ(target.Header().biHeight, static_cast<LONG>(c.file.height)) << c.what;
        for (std::uint32_t y = 0; y < c.file.height; ++y)
            EXPECT_EQ(RowOf(target, static_cast<int>(y), 3 * c.file.width), ShownRow(c.file, y))
                << c.what << ", row " << y;
    }
}

TEST(PngBytes, APaletteOfAtMost236OpaqueColoursIsAn8BitPictureWithThoseColours) {
    const PictureCase cases[] = {
        {"1 bit", Made(17, 3, SPNG_COLOR_TYPE_INDEXED, 1, 2)},
        {"2 bits, interlaced", Interlaced(Made(13, 11, SPNG_COLOR_TYPE_INDEXED, 2, 3))},
        {"4 bits", Made(17, 3, SPNG_COLOR_TYPE_INDEXED, 4, 16)},
        {"8 bits, 236 colours", Made(40, 9, SPNG_COLOR_TYPE_INDEXED, 8, 236)},
        {"8 bits, interlaced", Interlaced(Made(13, 11, SPNG_COLOR_TYPE_INDEXED, 8, 100))},
    };
    for (const PictureCase& c : cases) {
        MemoryPicture target;
        const ReadResult result = ReadBytes(Encode(c.file), target);
        ASSERT_TRUE(result.HoldsPicture()) << c.what << ": " << result.reason;
        // The picture is 8 bits deep even when the file's indexes take 1, 2 or 4.
        EXPECT_EQ(target.Header().biBitCount, 8) << c.what;
        EXPECT_EQ(target.Colours(), c.file.palette) << c.what;
        for (std::uint32_t y = 0; y < c.file.height; ++y)
            EXPECT_EQ(RowOf(target, static_cast<int>(y), c.file.width), IndexRow(c.file, y))
                << c.what << ", row " << y;
    }
}

// The acTL and fcTL chunks of an animation before the default image, and a second frame of
// other pixels in an fdAT chunk after it.
std::string Animated(const PngFile& first, const PngFile& second) {
    std::vector<Chunk> chunks = Chunks(Encode(first));
    // A frame's compressed data may be spread over several IDAT chunks, so it is joined before it
    // goes into one fdAT chunk.
    std::string frameData;
    for (const Chunk& chunk : Chunks(Encode(second)))
        if (chunk.type == "IDAT")
            frameData += chunk.data;
    // The length is passed because the literal holds zero bytes; without it the string would end
    // at the first one.
    const std::string frame = BigEndian(first.width) + BigEndian(first.height) + BigEndian(0) +
                              BigEndian(0) + std::string("\0\1\0\1\0\0", 6);
    std::vector<Chunk> animated;
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "IDAT" && animated.back().type != "fcTL") {
            animated.push_back({"acTL", BigEndian(2) + BigEndian(0)});
            animated.push_back({"fcTL", BigEndian(0) + frame});
        }
        // Sequence numbers run on through fcTL and fdAT together: 0 and 1 in the two fcTL chunks,
        // then 2 at the head of the fdAT data.
        if (chunk.type == "IEND") {
            animated.push_back({"fcTL", BigEndian(1) + frame});
            animated.push_back({"fdAT", BigEndian(2) + frameData});
        }
        animated.push_back(chunk);
    }
    return Assemble(animated);
}

TEST(PngBytes, AnAnimatedFileShowsItsDefaultImage) {
    const PngFile first = Made(9, 7, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 8);
    PngFile second = first;
    // No byte equals 255 minus itself, so each sample byte of the second frame differs from the
    // first's. The expected rows are computed from the pattern, which matches the first frame
    // only.
    for (std::uint8_t& byte : second.samples)
        byte = static_cast<std::uint8_t>(255 - byte);
    MemoryPicture target;
    const ReadResult result = ReadBytes(Animated(first, second), target);
    ASSERT_TRUE(result.HoldsPicture()) << result.reason;
    for (std::uint32_t y = 0; y < first.height; ++y)
        EXPECT_EQ(RowOf(target, static_cast<int>(y), 3 * first.width), ShownRow(first, y));
}

// The file with the data of its chunks of one type changed.
std::string Changed(const std::string& png, const std::string& type, auto change) {
    // Assemble writes new lengths and checksums, so the changed chunks are well formed and only
    // their content is off. Flipped bits in IDAT are therefore met in the compressed data, not as
    // a chunk checksum that fails.
    std::vector<Chunk> chunks = Chunks(png);
    for (Chunk& chunk : chunks)
        if (chunk.type == type)
            change(chunk.data);
    return Assemble(chunks);
}

// The file with its image data in chunks of 256 bytes, as some encoders write it, so that a
// file cut short holds some of it whole.
std::string InSmallChunks(const std::string& png) {
    std::vector<Chunk> chunks;
    std::string data;
    for (const Chunk& chunk : Chunks(png)) {
        // The data of the IDAT chunks is one compressed stream, so it can be joined and cut again
        // at any byte. It is held back until IEND, and the last piece may be shorter than 256
        // bytes.
        if (chunk.type == "IDAT") {
            data += chunk.data;
            continue;
        }
        if (chunk.type == "IEND")
            for (std::size_t at = 0; at < data.size(); at += 256)
                chunks.push_back({"IDAT", data.substr(at, 256)});
        chunks.push_back(chunk);
    }
    return Assemble(chunks);
}

TEST(PngBytes, AFileThatEndsEarlyKeepsTheRowsItHeldUnlessInterlaced) {
    const PngFile plain = Made(64, 64, SPNG_COLOR_TYPE_TRUECOLOR, 8);
    const std::string png = InSmallChunks(Encode(plain));
    // The cut falls among the image data, so the first row can be decoded and the last one cannot.
    const std::string half = png.substr(0, png.size() / 2);
    MemoryPicture target;
    const ReadResult result = ReadBytes(half, target);
    ASSERT_TRUE(result.HoldsPicture());
    EXPECT_EQ(result.reason, "a PNG file whose data ends early");
    EXPECT_EQ(RowOf(target, 0, 3 * 64), ShownRow(plain, 0));
    // Rows the data did not reach are expected as zeros, not as the pane's grey.
    EXPECT_EQ(RowOf(target, 63, 3 * 64), std::vector<std::uint8_t>(3 * 64, 0));

    // The same pixels and the same cut, but interlaced: the passes are incomplete, and the file is
    // refused with the reason that the plain one gave beside its picture.
    const std::string interlaced = InSmallChunks(Encode(Interlaced(plain)));
    MemoryPicture refused;
    const ReadResult cut = ReadBytes(interlaced.substr(0, interlaced.size() / 2), refused);
    EXPECT_FALSE(cut.HoldsPicture());
    EXPECT_EQ(cut.reason, "a PNG file whose data ends early");

    MemoryPicture whole;
    // The last 12 bytes are the whole IEND chunk: length, type and checksum with no data. All the
    // image data is left, so the picture is kept even though the reason is still given.
    const ReadResult noEnd = ReadBytes(interlaced.substr(0, interlaced.size() - 12), whole);
    ASSERT_TRUE(noEnd.HoldsPicture()) << "every row is there";
    EXPECT_EQ(noEnd.reason, "a PNG file whose data ends early");
    EXPECT_EQ(RowOf(whole, 63, 3 * 64), ShownRow(plain, 63));
}

struct RefusedCase {
    const char* what;
    std::string bytes;
    std::string reason;
};

TEST(PngBytes, RefusedFilesGiveNoPictureAndTheirReason) {
    const std::string png = Encode(Made(9, 7, SPNG_COLOR_TYPE_TRUECOLOR, 8));
    // Makes a change for the first eight bytes of IHDR, the width and height, leaving depth and
    // colour type alone. The inner lambda copies both numbers because it is called after the outer
    // one has returned.
    const auto size = [](std::uint32_t width, std::uint32_t height) {
        return [=](std::string& ihdr) { ihdr.replace(0, 8, BigEndian(width) + BigEndian(height)); };
    };
    const RefusedCase cases[] = {
        {"not a PNG file", "GIF89a, not the eight bytes of a PNG signature",
         "not a PNG file (its signature is wrong)"},
        {"cut off in its header", png.substr(0, 20), "a PNG file whose data ends early"},
        {"a bad checksum of its image data",
         Changed(png, "IDAT", [](std::string& data) { data[data.size() / 2] ^= 0x55; }),
         "a damaged PNG file: "},
        {"a bad checksum of its header",
         [&] {
             std::string bad = png;
             // Byte 29 is the first of the header's checksum: 8 of signature, 4 of length, 4 of
             // type and 13 of data come before it. The header's fields themselves stay intact.
             bad[29] ^= 1;
             return bad;
         }(),
         "a damaged PNG file: "},
        {"no image data",
         [&] {
             std::vector<Chunk> chunks = Chunks(png);
             std::erase_if(chunks, [](const Chunk& c) { return c.type == "IDAT"; });
             return Assemble(chunks);
         }(),
         "a damaged PNG file: "},
        {"larger than any picture: the target refuses it before the data",
         Changed(png, "IHDR", size(65536, 65536)), ""},
        {"a side above the surface's", Changed(png, "IHDR", size(70000, 1)), ""},
    };
    for (const RefusedCase& c : cases) {
        MemoryPicture target;
        const ReadResult result = ReadBytes(c.bytes, target);
        EXPECT_FALSE(result.HoldsPicture()) << c.what;
        // The expected reason is only a beginning, as the library's own words may follow. Every
        // string starts with an empty one, so the second condition is needed to make an empty
        // expectation mean that no reason is given.
        EXPECT_TRUE(result.reason.starts_with(c.reason) &&
                    (c.reason.empty() == result.reason.empty()))
            << c.what << ": " << result.reason;
        EXPECT_EQ(result.messageCode, 0) << c.what;
    }
}

// An Exif block of one entry, orientation as a short of the given value.
std::string ExifBlock(bool bigEndian, std::uint16_t tag, std::uint16_t type, std::uint16_t value) {
    const auto u16 = [&](std::uint16_t v) {
        return bigEndian ? std::string{static_cast<char>(v >> 8), static_cast<char>(v)}
                         : std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
    };
    const auto u32 = [&](std::uint32_t v) {
        return bigEndian
                   ? u16(static_cast<std::uint16_t>(v >> 16)) + u16(static_cast<std::uint16_t>(v))
                   : u16(static_cast<std::uint16_t>(v)) + u16(static_cast<std::uint16_t>(v >> 16));
    };
    // The byte order, 42 and the directory's offset 8 fill the first 8 bytes; then come a count of
    // one, the 12-byte entry and a zero offset for no further directory, 26 bytes in all. The
    // value sits in the first half of its 4-byte field.
    return std::string(bigEndian ? "MM" : "II") + u16(42) + u32(8) + u16(1) + u16(tag) + u16(type) +
           u32(1) + u16(value) + u16(0) + u32(0);
}

// A view only: the string must outlive the span.
std::span<const std::uint8_t> Span(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

TEST(PngBytes, TheExifOrientationIsTheFirstDirectorysTag0x0112) {
    const std::string little = ExifBlock(false, 0x0112, 3, 6);
    struct {
        const char* what;
        std::string exif;
        // 0 stands for no orientation found, which is also what damaged blocks must give. The
        // entry takes bytes 10 to 21, so a block cut to 16 ends inside it.
        int orientation;
    } const cases[] = {
        {"little-endian", little, 6},
        {"big-endian", ExifBlock(true, 0x0112, 3, 8), 8},
        {"another tag", ExifBlock(false, 0x0110, 3, 6), 0},
        {"not a short", ExifBlock(false, 0x0112, 4, 6), 0},
        {"out of range", ExifBlock(false, 0x0112, 3, 9), 0},
        {"cut inside its entry", little.substr(0, 16), 0},
        {"a directory beyond the block",
         [&] {
             std::string far = little;
             // The low byte of the directory's offset in little-endian order: 8 becomes 100, past
             // the end of the 26 bytes.
             far[4] = 100;
             return far;
         }(),
         0},
        {"no byte order", "XX" + little.substr(2), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExifOrientation(Span(c.exif)), c.orientation) << c.what;
}

TEST(PngBytes, TheExifOrientationAndTheColourProfileAreHandedOn) {
    PngFile f = Made(9, 7, SPNG_COLOR_TYPE_TRUECOLOR, 8);
    f.exif = ExifBlock(true, 0x0112, 3, 6);
    // Not a real colour profile: the bytes are expected back just as they went in.
    f.profile = std::string(300, 'p') + "profile";
    const std::string png = Encode(f);
    MemoryPicture target;
    const ReadResult result = ReadBytes(png, target);
    ASSERT_TRUE(result.HoldsPicture());
    EXPECT_EQ(result.orientation, 6);
    EXPECT_EQ(std::string(result.colourProfile.begin(), result.colourProfile.end()), f.profile);

    // The eXIf chunk may follow the image data.
    std::vector<Chunk> chunks = Chunks(png);
    const auto exif =
        std::find_if(chunks.begin(), chunks.end(), [](const Chunk& c) { return c.type == "eXIf"; });
    ASSERT_NE(exif, chunks.end());
    // Copied before the erase, which invalidates the iterator.
    const Chunk moved = *exif;
    chunks.erase(exif);
    // The last chunk is IEND, so one place before the end puts eXIf after the image data.
    chunks.insert(chunks.end() - 1, moved);
    MemoryPicture after;
    EXPECT_EQ(ReadBytes(Assemble(chunks), after).orientation, 6);

    MemoryPicture plain;
    const ReadResult none = ReadBytes(Encode(Made(9, 7, SPNG_COLOR_TYPE_TRUECOLOR, 8)), plain);
    // With neither chunk in the file, the orientation is 0 and the profile empty.
    EXPECT_EQ(none.orientation, 0);
    EXPECT_TRUE(none.colourProfile.empty());
}

} // namespace
