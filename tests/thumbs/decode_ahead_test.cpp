#include "catalog/directory_scan.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/load_picture.h"
#include "decode/surface/display_surface.h"
#include "platform/gdi/gdi_objects.h"
#include "tests/decode/jxl_writer.h"
#include "tests/decode/png_writer.h"
#include "tests/decode/tiff_writer.h"
#include "tests/decode/webp_files.h"
#include "tests/thumbs/thumb_fixture.h"
#include "thumbs/decode_ahead.h"
#include "tools/heif_files.h"

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace thumb_test;

std::size_t LiveBitmaps() {
    return platform::gdi::Bitmaps().All().size();
}

// The surface holds the decoded picture's size and pixels, row padding included.
void ExpectTheSurfaceHolds(const DecodedPicture& decoded, const std::string& name) {
    ASSERT_EQ(decoded.width, Surface.header.biWidth) << name;
    ASSERT_EQ(decoded.height, Surface.header.biHeight) << name;
    const std::size_t bytes =
        static_cast<std::size_t>(decoded.height) * (3 * decoded.width + Surface.rowPad);
    EXPECT_EQ(std::memcmp(decoded.bits, Surface.bits, bytes), 0) << name;
}

class DecodeAheadTest : public ThumbTest {
  protected:
    // Indices start at 10, apart from the positions in the list, so Holds must go by the index it
    // was given.
    std::vector<AheadFile> Files(const std::vector<std::string>& names) {
        std::vector<AheadFile> files;
        for (std::size_t i = 0; i < names.size(); ++i)
            files.push_back(AheadFile{static_cast<std::int32_t>(10 + i), names[i]});
        return files;
    }
};

// The decoded picture's pixels, top row first, as red, green, blue.
jpeg_test::Rgb ColoursOf(const DecodedPicture& decoded) {
    jpeg_test::Rgb rgb{decoded.width, decoded.height, {}};
    const std::size_t stride = (3 * static_cast<std::size_t>(decoded.width) + 3) / 4 * 4;
    for (int r = decoded.height - 1; r >= 0; --r)
        for (int x = 0; x < decoded.width; ++x) {
            const std::uint8_t* p = decoded.bits + stride * static_cast<std::size_t>(r) + 3 * x;
            rgb.data.insert(rgb.data.end(), {p[2], p[1], p[0]});
        }
    return rgb;
}

// Each picture is decoded at the library's least scale M/8 whose longer side still fills the
// thumbnail's square, as djpeg decodes it at that scale, and knows its own size; one that
// fits the square is what DecodeJpeg leaves in the surface, row padding included.
TEST_F(DecodeAheadTest, PicturesComeInTheirOrderReducedToTheLeastScaleTheThumbnailNeeds) {
    Write("rgb.jpg", PhotoJpeg(101, 37, 1));
    Write("grey.jpg", PhotoJpeg(63, 20, 2, {1, false, 0}));
    Write("cmyk.jpg", PhotoJpeg(30, 41, 3, {4, false, 0}));
    Write("progressive.jpg", PhotoJpeg(77, 50, 4, {3, true, 0}));
    Write("photo.jpg", PhotoJpeg(1600, 1200, 5));
    Write("text.txt", "words");
    Write("z-broken.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x04zzzz", 10));
    Start();
    const struct {
        const char* name;
        int eighths; // 0: no picture
        int width, height;
    } files[] = {
        {"rgb.jpg", 4, 101, 37},   {"text.txt", 0, 0, 0},          {"grey.jpg", 6, 63, 20},
        {"cmyk.jpg", 8, 30, 41},   {"progressive.jpg", 5, 77, 50}, {"photo.jpg", 1, 1600, 1200},
        {"z-broken.jpg", 0, 0, 0},
    };
    std::vector<std::string> names;
    for (const auto& file : files)
        names.push_back(file.name);
    DecodeAhead ahead(Files(names), 3);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto& file = files[i];
        ASSERT_TRUE(ahead.Holds(static_cast<std::int32_t>(10 + i))) << file.name;
        EXPECT_FALSE(ahead.Holds(static_cast<std::int32_t>(11 + i)));
        DecodedPicture decoded = ahead.Take();
        if (file.eighths == 0) {
            EXPECT_EQ(decoded.bitmap, nullptr) << file.name;
            continue;
        }
        ASSERT_NE(decoded.bitmap, nullptr) << file.name;
        EXPECT_EQ(NaturalSize(decoded).cx, file.width) << file.name;
        EXPECT_EQ(NaturalSize(decoded).cy, file.height) << file.name;
        if (file.eighths == 8) {
            DecodeJpeg(file.name);
            ExpectTheSurfaceHolds(decoded, file.name);
        } else {
            const jpeg_test::Rgb reference =
                jpeg_test::Djpeg(Host(file.name), "-dct fast -nosmooth -scale " +
                                                      std::to_string(file.eighths) + "/8");
            EXPECT_TRUE(ColoursOf(decoded) == reference) << file.name;
        }
        DiscardDecodedPicture(decoded);
    }
    EXPECT_FALSE(ahead.Holds(10));
}

// Samples of a picture of the given count, a ramp folded into 0 to modulus - 1.
template <class Sample>
std::vector<Sample> Ramp(std::size_t count, std::size_t step, std::size_t modulus) {
    std::vector<Sample> samples;
    for (std::size_t i = 0; i < count; ++i)
        samples.push_back(static_cast<Sample>(i * step % modulus));
    return samples;
}

// Pictures of today's formats, in files their own libraries write.
std::string TiffFile(std::uint32_t width, std::uint32_t height) {
    tiff_test::TiffPicture p;
    p.width = width;
    p.height = height;
    p.values = Ramp<std::uint16_t>(std::size_t{width} * height * 3, 37, 251);
    return tiff_test::Bytes(p);
}

std::string PngFile(std::uint32_t width, std::uint32_t height) {
    png_test::PngFile p;
    p.width = width;
    p.height = height;
    p.samples = Ramp<std::uint8_t>(std::size_t{width} * height * 3, 29, 253);
    return png_test::Encode(p);
}

std::string JxlFile(std::uint32_t width, std::uint32_t height) {
    jxl_test::Picture p;
    p.width = width;
    p.height = height;
    p.samples = Ramp<std::uint16_t>(std::size_t{width} * height * 3, 31, 247);
    return jxl_test::Encode(p);
}

std::string HeicFile(int width, int height) {
    return heif_files::Encode(
        {width, height, 3, 8,
         Ramp<std::uint16_t>(static_cast<std::size_t>(width) * height * 3, 41, 239)});
}

// A picture a library reader fills is what loading its file leaves in the surface; a kind
// read only into the surface (BMP) is left to the interface thread.
TEST_F(DecodeAheadTest, PicturesOfKindsReadApartComeAsTheirLoadLeavesThem) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"a.tif", TiffFile(33, 7)},
        {"b.bmp", "BM"},
        {"c.png", PngFile(21, 9)},
        {"d.jxl", JxlFile(300, 290)}, // more than one group, decoded on the worker's thread alone
        {"e.webp", webp_test::Encode(webp_test::Make(19, 11,
                                                     [](int x, int y) {
                                                         return std::array<std::uint8_t, 4>{
                                                             static_cast<std::uint8_t>(x * 13),
                                                             static_cast<std::uint8_t>(y * 23), 90,
                                                             255};
                                                     }),
                                     false, 80)},
        {"f.heic", HeicFile(24, 16)},
    };
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) {
        Write(name, bytes);
        names.push_back(name);
    }
    Start();
    DecodeAhead ahead(Files(names), 2);
    for (std::size_t i = 0; i < names.size(); ++i) {
        DecodedPicture decoded = ahead.Take();
        if (names[i].ends_with(".bmp")) {
            EXPECT_EQ(decoded.bitmap, nullptr);
            continue;
        }
        ASSERT_NE(decoded.bitmap, nullptr) << names[i];
        EXPECT_EQ(decoded.kind, SniffKind(names[i].c_str()));
        const std::int32_t entry = FindEntryByName(names[i].c_str());
        ASSERT_TRUE(LoadPicture(entry, false)) << names[i];
        ExpectTheSurfaceHolds(decoded, names[i]);
        DiscardDecodedPicture(decoded);
    }
}

// One picture per worker and two more wait at most; what no one took goes with the workers.
TEST_F(DecodeAheadTest, ThePicturesWaitingAreBoundedAndFreedAtTheEnd) {
    std::vector<std::string> names;
    const std::string picture = PhotoJpeg(300, 200, 5);
    for (int i = 0; i < 12; ++i) {
        names.push_back("p" + std::to_string(10 + i) + ".jpg");
        Write(names.back(), picture);
    }
    Start();
    const std::size_t before = LiveBitmaps();
    {
        DecodeAhead ahead(Files(names), 2);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (LiveBitmaps() < before + 4 && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(LiveBitmaps(), before + 4);
        DecodedPicture first = ahead.Take();
        EXPECT_NE(first.bitmap, nullptr);
        DiscardDecodedPicture(first);
        ASSERT_TRUE(testdrv::PumpUntil([&] { return LiveBitmaps() == before + 4; }));
    }
    EXPECT_EQ(LiveBitmaps(), before);
}

// A JPEG file decoded apart asks for the memory it holds before the library allocates any:
// the reduced bitmap, and for a progressive file the library's coefficients of the whole
// picture (two bytes a sample of its luminance at least); a refusal gives no picture.
TEST_F(DecodeAheadTest, AJpegFileAsksForTheMemoryItsDecodeHolds) {
    Write("baseline.jpg", PhotoJpeg(400, 300, 6));
    Write("progressive.jpg", PhotoJpeg(400, 300, 6, {3, true, 0}));
    Start();
    const std::uint64_t bitmap = 300 * 75; // 100 x 75 at 2/8, rows of 300 bytes
    const std::uint64_t luminance = 2 * 400 * 300;
    const std::atomic<bool> stop{false};
    for (const char* name : {"baseline.jpg", "progressive.jpg"}) {
        std::uint64_t asked = 0;
        DecodedPicture decoded = DecodeJpegApart(
            name, [&](std::uint64_t bytes) { return asked = bytes, true; }, stop,
            ApartShape{PictureSize{100, 100}});
        ASSERT_NE(decoded.bitmap, nullptr) << name;
        EXPECT_EQ(decoded.width, 100) << name;
        if (std::string(name) == "baseline.jpg")
            EXPECT_EQ(asked, bitmap);
        else
            EXPECT_GE(asked, bitmap + luminance);
        DiscardDecodedPicture(decoded);
        EXPECT_EQ(DecodeJpegApart(
                      name, [](std::uint64_t) { return false; }, stop)
                      .bitmap,
                  nullptr)
            << name;
    }
}

} // namespace
