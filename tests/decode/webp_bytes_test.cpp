// The WebP reader on files the library's encoder writes in the test: the pixels it encoded,
// alpha composited over the pane's grey, in the target's blue, green, red; the first frame of
// an animation on its canvas; the metadata handed on; and the files it refuses.
#include "decode/library_rows.h"
#include "decode/webp/webp_reader.h"
#include "tests/decode/reader_bytes.h"
#include "tests/decode/webp_files.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <webp/decode.h>

namespace {

using namespace webp_test;
using Pixel = std::array<std::uint8_t, 4>;

// Ties ReadWebp to the shared in-memory helper, for whole files and for cut or damaged ones alike.
// The qualified name is needed because this function hides the helper's.
ReadResult ReadBytes(const std::string& bytes, MemoryPicture& picture) {
    return reader_bytes::ReadBytes(ReadWebp, bytes, picture);
}

// The picture's rows, top first, without their padding.
std::vector<std::uint8_t> Shown(MemoryPicture& picture) {
    // The rows are joined without gaps into one run of bytes, the layout OverGrey produces, so a
    // whole picture compares in one step: 7 x 5 pixels give 105 bytes.
    std::vector<std::uint8_t> all;
    const std::size_t used = 3 * static_cast<std::size_t>(picture.Header().biWidth);
    for (int r = 0; r < picture.Header().biHeight; ++r) {
        const std::vector<std::uint8_t> row = reader_bytes::RowOf(picture, r, used);
        all.insert(all.end(), row.begin(), row.end());
    }
    return all;
}

// What the target shows of RGBA pixels: blue, green, red, each composited over the grey.
std::vector<std::uint8_t> OverGrey(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> shown;
    // Takes four bytes at a time and gives three: the alpha at offset 3 is used up in the
    // compositing. The order 2, 1, 0 turns red, green, blue into the target's order.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        for (const int channel : {2, 1, 0})
            shown.push_back(OverBackground(rgba[i + channel], rgba[i + 3]));
    return shown;
}

// The library's own decoding of a lossy file, which a lossy fixture must show.
std::vector<std::uint8_t> LibraryRgba(const std::string& file) {
    int width = 0;
    int height = 0;
    std::uint8_t* rgba = WebPDecodeRGBA(reinterpret_cast<const std::uint8_t*>(file.data()),
                                        file.size(), &width, &height);
    // The decoder allocates the buffer, so the pixels are copied out before WebPFree releases it.
    // The size starts from a std::size_t so that the product is not computed in int. The file must
    // decode, as the pointer is not checked.
    std::vector<std::uint8_t> pixels(rgba, rgba + std::size_t(4) * width * height);
    WebPFree(rgba);
    return pixels;
}

Rgba Gradient(int width, int height, bool alpha) {
    return Make(width, height, [&](int x, int y) {
        // With alpha on, the values run from clear to nearly opaque: 0 at (0, 0), 128 at (1, 1),
        // 194 at (2, 0). The colours wrap at 256 in their casts.
        const auto a = static_cast<std::uint8_t>(alpha ? (x * 97 + y * 31) % 256 : 255);
        return Pixel{static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 53),
                     static_cast<std::uint8_t>((x + y) * 11), a};
    });
}
Rgba Grey(int width, int height) {
    return Make(width, height, [](int x, int y) {
        const auto v = static_cast<std::uint8_t>(x * 40 + y * 7);
        return Pixel{v, v, v, 255};
    });
}
// Four colours, which the encoder stores as a colour-indexed picture.
Rgba FourColours(int width, int height) {
    constexpr Pixel kColours[] = {
        {255, 0, 0, 255}, {0, 200, 0, 255}, {0, 0, 90, 255}, {9, 9, 9, 0}};
    // Each row starts two colours further on than the row above, so neighbouring rows differ. The
    // fourth colour has alpha 0, which puts a transparent entry among the indexed colours.
    return Make(width, height, [&](int x, int y) { return kColours[(x + 2 * y) % 4]; });
}

// The lossless flag picks both the encoder and the source of the expected pixels.
struct PictureCase {
    const char* what;
    Rgba picture;
    bool lossless;
};

TEST(WebpBytes, ShowsWhatTheEncoderWasGivenCompositedOverTheGrey) {
    const PictureCase cases[] = {
        {"lossless colour, odd size", Gradient(7, 5, false), true},
        {"lossless grey", Grey(6, 4), true},
        {"lossless with alpha", Gradient(9, 3, true), true},
        {"lossless, four colours as an index", FourColours(10, 3), true},
        {"lossy", Gradient(33, 17, false), false},
        {"lossy with a lossless alpha plane", Gradient(17, 9, true), false},
    };
    for (const PictureCase& c : cases) {
        const std::string file = Encode(c.picture, c.lossless);
        MemoryPicture target;
        const ReadResult result = ReadBytes(file, target);
        ASSERT_TRUE(result.HoldsPicture()) << c.what << ": " << result.reason;
        EXPECT_EQ(result.reason, "") << c.what;
        EXPECT_EQ(target.Header().biWidth, c.picture.width) << c.what;
        EXPECT_EQ(target.Header().biHeight, c.picture.height) << c.what;
        EXPECT_EQ(target.Header().biBitCount, 24) << c.what;
        // Lossless files must give back the pixels encoded, but lossy coding changes them, so
        // there the library's own decoding is the measure. Comparing after compositing matters
        // too: the lossless encoder may change the colours of fully transparent pixels, which do
        // not show.
        const std::vector<std::uint8_t> expected =
            OverGrey(c.lossless ? c.picture.pixels : LibraryRgba(file));
        EXPECT_EQ(Shown(target), expected) << c.what;
    }
}

TEST(WebpBytes, AnAnimationShowsItsFirstFrameOnItsCanvasTheRestTransparent) {
    const Rgba first = Gradient(4, 2, true);
    // The second frame covers the whole canvas, so a reader that went on past the first frame
    // would fail the comparison.
    const Rgba second = Grey(8, 6);
    MemoryPicture target;
    const ReadResult result = ReadBytes(Animation(8, 6, {{2, 2, first}, {0, 0, second}}), target);
    ASSERT_TRUE(result.HoldsPicture()) << result.reason;
    ASSERT_EQ(target.Header().biWidth, 8);
    ASSERT_EQ(target.Header().biHeight, 6);
    // Zero alpha everywhere the first frame does not reach. Animation writes a background colour
    // of all ones into the file, and the expected canvas ignores it.
    std::vector<std::uint8_t> canvas(4 * 8 * 6, 0);
    // Each of the frame's rows is 4 pixels of 4 bytes, at (2, 2) on rows of 8 pixels.
    for (int y = 0; y < 2; ++y)
        std::copy_n(first.pixels.begin() + 16 * y, 16, canvas.begin() + 32 * (y + 2) + 8);
    // The frame's first row goes to byte 72 of the canvas (2 rows of 32, then 2 pixels of 4) and
    // its second to byte 104.
    EXPECT_EQ(Shown(target), OverGrey(canvas));
}

TEST(WebpBytes, TheExifOrientationAndTheIccProfileAreHandedOn) {
    // A big-endian TIFF header with one directory at offset 8, holding one entry: tag 0x0112, the
    // orientation, type 3, count 1, value 6. The lengths are explicit because the pieces contain
    // zero bytes.
    const std::string exif = "MM" + std::string("\0*\0\0\0\x08\0\x01", 8) +
                             std::string("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12) +
                             std::string(4, '\0');
    const std::string profile = "an ICC profile's bytes";
    const Rgba picture = Gradient(3, 2, false);
    // The container wants this order: extended header, profile, image, then Exif. The canvas size
    // repeats the picture's, and ChunksOf drops the inner file's RIFF header so that only its
    // image chunk is embedded.
    const std::string file = Riff(Vp8x(kIccFlag | kExifFlag, 3, 2) + Chunk("ICCP", profile) +
                                  ChunksOf(Encode(picture, true)) + Chunk("EXIF", exif));
    MemoryPicture target;
    const ReadResult result = ReadBytes(file, target);
    ASSERT_TRUE(result.HoldsPicture()) << result.reason;
    EXPECT_EQ(Shown(target), OverGrey(picture.pixels));
    EXPECT_EQ(result.orientation, 6);
    EXPECT_EQ(std::string(result.colourProfile.begin(), result.colourProfile.end()), profile);

    // The same picture without the extended header, read into the target already used: neither the
    // orientation nor the profile may carry over from the read before.
    const ReadResult plain = ReadBytes(Encode(picture, true), target);
    EXPECT_EQ(plain.orientation, 0);
    EXPECT_TRUE(plain.colourProfile.empty());
}

// Noise, so that the data is long enough to cut inside.
Rgba Noise(int width, int height) {
    // A fixed seed makes every run encode the same picture. The lambda advances it by reference
    // once per pixel, wrapping at 32 bits, and the lowest byte is left out because the low bits of
    // such a generator repeat quickly.
    std::uint32_t seed = 12345;
    return Make(width, height, [&](int, int) {
        seed = seed * 1103515245 + 12345;
        return Pixel{static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
                     static_cast<std::uint8_t>(seed >> 8), 255};
    });
}

TEST(WebpBytes, AFileCutShortInItsDataKeepsTheRowsDecodedBefore) {
    const Rgba picture = Noise(64, 64);
    const std::string file = Encode(picture, true);
    MemoryPicture target;
    // The header still declares the full size, so only the missing data tells the reader that the
    // file was cut.
    const ReadResult result = ReadBytes(file.substr(0, file.size() * 3 / 4), target);
    ASSERT_TRUE(result.HoldsPicture());
    EXPECT_EQ(result.reason, "a WebP file whose data ends early");
    const std::vector<std::uint8_t> shown = Shown(target);
    const std::vector<std::uint8_t> whole = OverGrey(picture.pixels);
    const std::size_t row = 3 * 64;
    // Only the two ends are checked, since how many rows a cut file yields depends on the decoder:
    // the top row must be right and the bottom one still zero.
    EXPECT_TRUE(std::equal(shown.begin(), shown.begin() + row, whole.begin())) << "the top row";
    EXPECT_EQ(std::vector<std::uint8_t>(shown.end() - row, shown.end()),
              std::vector<std::uint8_t>(row, 0))
        << "the bottom row was never decoded";
}

struct RefusedCase {
    const char* what;
    std::string bytes;
    const char* reason;
};

TEST(WebpBytes, RefusesWhatHoldsNoPictureItCanShow) {
    const std::string file = Encode(Noise(64, 64), true);
    std::string badSignature = Encode(Gradient(4, 4, false), true);
    // Byte 20 is the first of the image chunk's payload, after 12 bytes of RIFF header and 8 of
    // chunk header.
    badSignature[20] = 0; // the lossless bitstream's signature byte
    const Rgba frame = Gradient(2, 2, false);
    // The cuts are counted from the layout. 16 bytes end before the image chunk's size, 40 leave a
    // few bytes of image data, and 50 end inside the frame chunk's size, after 12 + 18 + 14 bytes
    // of headers. The canvas 70000 wide has only 2 rows, so it is its width that is refused; 20000
    // x 20000 needs 1.2 billion bytes at three a pixel.
    const RefusedCase cases[] = {
        {"another format", "\x89PNG\r\n\x1a\n" + std::string(40, '\0'), "not a WebP file"},
        {"cut inside the header", file.substr(0, 16), "a WebP file that ends inside its header"},
        {"cut before any row", file.substr(0, 40), "a WebP file whose data ends early"},
        {"a damaged bitstream", badSignature, "a WebP file whose header is damaged"},
        {"a canvas wider than the surface", Animation(70000, 2, {{0, 0, frame}}), ""},
        {"a canvas of more than 1 GiB", Animation(20000, 20000, {{0, 0, frame}}), ""},
        {"an animation cut after its header", Animation(4, 4, {{0, 0, frame}}).substr(0, 50),
         "a WebP file that ends before its picture"},
    };
    for (const RefusedCase& c : cases) {
        MemoryPicture target;
        const ReadResult result = ReadBytes(c.bytes, target);
        EXPECT_FALSE(result.HoldsPicture()) << c.what;
        // An empty reason is expected where the canvas is too large for the target, while the
        // other cases must explain themselves in the reader's words.
        EXPECT_EQ(result.reason, c.reason) << c.what;
    }
}

} // namespace
