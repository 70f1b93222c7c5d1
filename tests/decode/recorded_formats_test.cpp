// Pictures of the other formats that record an orientation or a colour profile, through the
// load the view, picture windows and slides share: PNG (eXIf, iCCP, a palette picture among
// them), WebP (EXIF, ICCP), TIFF (Orientation, its ICC tag, against tificc), JPEG XL (its own
// orientation field) and HEIF (turned by the library itself, an Exif orientation left alone).
// Every file is lossless, so the reference is the stored pattern turned as the Exif
// definitions say and converted by LittleCMS's own transform.
#include "browser/title.h"
#include "state/options.h"
#include "tests/decode/jpeg_program_fixture.h"
#include "tests/decode/jxl_writer.h"
#include "tests/decode/png_writer.h"
#include "tests/decode/recorded_files.h"
#include "tests/decode/tiff_writer.h"
#include "tests/decode/webp_files.h"
#include "tools/heif_files.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <tiffio.h>
#include <vector>

namespace {

using namespace recorded_test;
using jpeg_test::SurfaceColours;

constexpr int kWidth = 5, kHeight = 3;

// Fifteen colours, each pixel its own, top row first.
Rgb Stored() {
    Rgb p{kWidth, kHeight, {}};
    for (int i = 0; i < kWidth * kHeight; ++i)
        p.data.insert(p.data.end(), {static_cast<std::uint8_t>(40 + 13 * i),
                                     static_cast<std::uint8_t>(200 - 11 * i),
                                     static_cast<std::uint8_t>(i % 2 ? 30 : 220)});
    return p;
}

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

std::string Png(int orientation, const std::string& profile, bool paletted) {
    const Rgb p = Stored();
    png_test::PngFile f;
    f.width = kWidth;
    f.height = kHeight;
    if (paletted) {
        f.colourType = SPNG_COLOR_TYPE_INDEXED;
        f.palette = p.data;
        for (int i = 0; i < kWidth * kHeight; ++i)
            f.samples.push_back(static_cast<std::uint8_t>(i));
    } else {
        f.samples = p.data;
    }
    f.exif = ExifBlock(orientation);
    f.profile = profile;
    return png_test::Encode(f);
}

std::string Webp(int orientation, const std::string& profile) {
    const Rgb p = Stored();
    const webp_test::Rgba picture = webp_test::Make(kWidth, kHeight, [&](int x, int y) {
        const std::uint8_t* c = p.data.data() + 3 * (y * kWidth + x);
        return std::array<std::uint8_t, 4>{c[0], c[1], c[2], 255};
    });
    using namespace webp_test;
    return Riff(Vp8x(kIccFlag | kExifFlag, kWidth, kHeight) + webp_test::Chunk("ICCP", profile) +
                ChunksOf(webp_test::Encode(picture, true)) +
                webp_test::Chunk("EXIF", ExifBlock(orientation)));
}

std::string Tiff(int orientation, const std::string& profile) {
    const Rgb p = Stored();
    tiff_test::TiffPicture t{.width = kWidth,
                             .height = kHeight,
                             .orientation = static_cast<std::uint16_t>(orientation),
                             .profile = profile};
    t.values.assign(p.data.begin(), p.data.end());
    return tiff_test::Bytes(t);
}

std::string Jxl(int orientation) {
    const Rgb p = Stored();
    jxl_test::Picture j{.width = kWidth, .height = kHeight};
    j.samples.assign(p.data.begin(), p.data.end());
    j.orientation = static_cast<std::uint32_t>(orientation);
    return jxl_test::Encode(j);
}

std::string Heif(const std::string& profile) {
    const Rgb p = Stored();
    heif_files::Samples s{kWidth, kHeight, 3, 8, {p.data.begin(), p.data.end()}};
    heif_files::Options o;
    o.iccProfile = Bytes(profile);
    const std::string exif = ExifBlock(6);
    o.exif = Bytes(exif);
    return heif_files::Encode(s, o);
}

// tificc's conversion of a TIFF file to sRGB, as 8-bit RGB rows top first.
Rgb Tificc(const std::string& in, const std::string& out) {
    Rgb rgb;
    if (std::system(("tificc '" + in + "' '" + out + "' >/dev/null 2>&1").c_str()) != 0)
        return rgb;
    TIFF* tiff = TIFFOpen(out.c_str(), "r");
    if (!tiff)
        return rgb;
    std::uint32_t w = 0, h = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &h);
    std::vector<std::uint8_t> line(static_cast<std::size_t>(TIFFScanlineSize(tiff)));
    for (std::uint32_t y = 0; y < h; ++y) {
        TIFFReadScanline(tiff, line.data(), y);
        rgb.data.insert(rgb.data.end(), line.begin(), line.begin() + 3 * w);
    }
    TIFFClose(tiff);
    rgb.width = static_cast<int>(w);
    rgb.height = static_cast<int>(h);
    return rgb;
}

class RecordedFormats : public JpegProgramTest {
  protected:
    void TearDown() override {
        Opts = Options{};
        JpegProgramTest::TearDown();
    }

    static std::string Title() {
        UpdateTitle();
        char title[512] = {};
        GetWindowTextA(Shell.MainWindow, title, sizeof title);
        return title;
    }

    // The picture shown, loaded for the view and for a window or slide alike, and the title's
    // size of it.
    void ExpectShown(const char* name, const Rgb& expected) {
        for (bool displayNow : {true, false}) {
            ASSERT_TRUE(Load(name, displayNow)) << name;
            EXPECT_TRUE(SurfaceColours() == expected) << name << (displayNow ? ", shown" : "");
        }
        const std::string size =
            "Size: " + std::to_string(expected.width) + " X " + std::to_string(expected.height);
        EXPECT_NE(Title().find(size), std::string::npos) << name << ": " << Title();
    }
};

TEST_F(RecordedFormats, EachFormatsOrientationAndProfileAreFollowed) {
    const std::string adobe = AdobeRgbProfile(), p3 = DisplayP3Profile();
    struct Case {
        const char* name;
        std::string file;
        int turn;            // what the picture is to be turned by
        std::string profile; // what it is to be converted from, empty for none
    };
    const std::vector<Case> cases = {
        {"rgb.png", Png(6, adobe, false), 6, adobe},
        {"palette.png", Png(8, p3, true), 8, p3},
        {"mirrored.png", Png(2, "", false), 2, ""},
        {"rgb.webp", Webp(3, p3), 3, p3},
        {"sideways.webp", Webp(5, adobe), 5, adobe},
        {"rgb.tif", Tiff(7, adobe), 7, adobe},
        {"half.tif", Tiff(4, ""), 4, ""},
        {"rgb.jxl", Jxl(6), 6, ""},
        {"other.jxl", Jxl(7), 7, ""},
        {"exif6.heic", Heif(adobe), 1, adobe},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.file.empty()) << c.name;
        Write(c.name, c.file);
    }
    StartOnFiles();
    for (const Case& c : cases) {
        Rgb expected = Turned(Stored(), c.turn);
        if (!c.profile.empty())
            expected = Converted(expected, c.profile);
        ExpectShown(c.name, expected);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// The conversion of a TIFF file's profile is tificc's.
TEST_F(RecordedFormats, ATiffProfileConvertsAsTificcConvertsIt) {
    Write("p3.tif", Tiff(1, DisplayP3Profile()));
    StartOnFiles();
    const Rgb reference = Tificc(Host("p3.tif"), Host("p3-srgb.tif"));
    ASSERT_EQ(reference.width, kWidth) << "tificc made no picture";
    ASSERT_FALSE(reference == Stored());
    ExpectShown("p3.tif", reference);
}

TEST_F(RecordedFormats, WithTheOptionsOffEveryFormatShowsAsStored) {
    const std::string adobe = AdobeRgbProfile();
    Write("rgb.png", Png(6, adobe, false));
    Write("palette.png", Png(8, adobe, true));
    Write("rgb.webp", Webp(6, adobe));
    Write("rgb.tif", Tiff(6, adobe));
    Write("rgb.jxl", Jxl(6));
    StartOnFiles();
    Opts.TurnAsRecorded = Opts.ProfileColours = 0;
    for (const char* name : {"rgb.png", "palette.png", "rgb.webp", "rgb.tif", "rgb.jxl"})
        ExpectShown(name, Stored());
}

} // namespace
