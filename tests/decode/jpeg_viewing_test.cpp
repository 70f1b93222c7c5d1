/*
 * Loads JPEG files by the program's two routes and checks the pixels, message boxes and restarts
 * that result. A load with displayNow false has its picture on the surface when it returns; a load
 * by the view's paint may go on in the background, so WaitForDecode has to come before the surface
 * is read. Files are written before StartOnFiles, because loads look a name up in the program's
 * table of entries. Good pictures are compared with what djpeg makes of the same file, while
 * broken ones are judged by the recorded boxes and the number of restarts.
 */
#include "decode/jpeg/jpeg_decoder.h"
#include "state/settings.h"
#include "tests/decode/jpeg_program_fixture.h"

namespace {

using namespace jpeg_test;

constexpr const char* kFast = "-dct fast -nosmooth";

// A progressive grey picture whose first scan (the DC scan) is repeated count times more;
// the decoder only warns about the repeats and would run every one of them.
std::string WithRepeatedFirstScan(int count) {
    std::string bytes = Compress(MakeSamples(64, 64, 1), {.quality = 75, .progressive = true});
    const std::size_t start = bytes.find("\xFF\xDA");
    std::size_t end = start + 2;
    // The scan ends at the next real marker. An FF followed by 0 is a stuffed data byte, and FF D0
    // to FF D7 are restart markers inside the scan, so the search passes over both.
    while (!(bytes[end] == '\xFF' && bytes[end + 1] != 0 &&
             (static_cast<unsigned char>(bytes[end + 1]) & 0xF8) != 0xD0))
        ++end;
    std::string scan = bytes.substr(start, end - start), repeats;
    for (int i = 0; i < count; ++i)
        repeats += scan;
    // The copies go in straight after the original scan, ahead of whatever marker followed it: a
    // count of 3 gives four equal scans in a row.
    return bytes.insert(end, repeats);
}

class JpegViewing : public JpegProgramTest {};

// The stride is the row's bytes rounded up to a multiple of 4, at three bytes a pixel even for
// grey: 101 pixels take 303 bytes, stored as 304, and 37 take 111, stored as 112.
struct LayoutCase {
    const char* name;
    int width, height, components;
    std::size_t stride;
};

TEST_F(JpegViewing, TheSynchronousPathStoresTheFastPictureAsBlueGreenRedRows) {
    const LayoutCase cases[] = {
        {"colour.jpg", 101, 30, 3, 304},
        {"grey.jpg", 101, 30, 1, 304},
        {"cmyk.jpg", 37, 20, 4, 112},        // Adobe's inverted CMYK, in true colour
        {"photo.jpg", 6000, 4000, 3, 18000}, // wider than the library's 4096-pixel examples
    };
    for (const LayoutCase& c : cases)
        Write(c.name, Compress(MakeSamples(c.width, c.height, c.components)));
    StartOnFiles();
    for (const LayoutCase& c : cases) {
        EXPECT_TRUE(Load(c.name, false)) << c.name;
        EXPECT_EQ(Surface.header.biBitCount, 24) << c.name;
        EXPECT_EQ(SurfaceStride(), c.stride) << c.name;
        const Rgb reference = Djpeg(Host(c.name), kFast);
        // Djpeg answers width 0 when the command prints no picture, so this stops the test before
        // it compares with nothing.
        ASSERT_EQ(reference.width, c.width) << c.name;
        EXPECT_TRUE(SurfaceColours() == reference) << c.name;
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// The library leaves CMYK samples as the file holds them; without an Adobe marker they are
// still taken as inverted, so that the file shows the same picture as with one, the
// picture djpeg shows.
TEST_F(JpegViewing, ACmykPictureWithoutAnAdobeMarkerShowsAsOneWithTheMarker) {
    const Samples s = MakeSamples(37, 20, 4);
    const std::string marked = Compress(s), unmarked = Compress(s, {.adobeMarker = false});
    // These two checks make sure the files really differ in the marker; otherwise the comparison
    // would prove nothing.
    ASSERT_NE(marked.find("Adobe"), std::string::npos);
    ASSERT_EQ(unmarked.find("Adobe"), std::string::npos);
    Write("marked.jpg", marked);
    Write("unmarked.jpg", unmarked);
    StartOnFiles();
    const Rgb reference = Djpeg(Host("marked.jpg"), kFast);
    ASSERT_TRUE(Djpeg(Host("unmarked.jpg"), kFast) == reference);
    for (const char* name : {"marked.jpg", "unmarked.jpg"}) {
        ASSERT_TRUE(Load(name, false)) << name;
        EXPECT_TRUE(SurfaceColours() == reference) << name;
        ShowByPaint(name);
        WaitForDecode();
        EXPECT_TRUE(SurfaceColours() == reference) << name << " in the view";
        const std::uint8_t* topLeft = reference.data.data();
        EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, Place.originX, Place.originY),
                  RGB(topLeft[0], topLeft[1], topLeft[2]))
            << name << " in the view";
    }
}

// The flags to set and the djpeg options that give the picture expected in the view. The
// synchronous load is held to kFast in every case.
struct QualityCase {
    std::int32_t slowDct, fancyUp;
    const char* viewOptions;
};

TEST_F(JpegViewing, SlowDctAndFancyUpsamplingReachTheViewPathOnly) {
    Write("pic.jpg", Compress(MakeSamples(64, 48, 3)));
    StartOnFiles();
    // If both option sets gave the same pixels, the cases below could not tell which one the
    // program had used.
    ASSERT_FALSE(Djpeg(Host("pic.jpg"), kFast) == Djpeg(Host("pic.jpg"), "-dct int"));
    const QualityCase cases[] = {
        {1, 1, "-dct int"},
        {0, 0x100, kFast}, // only the flag's low byte counts
        {1, 0, "-dct int -nosmooth"},
    };
    for (const QualityCase& c : cases) {
        Prefs.SlowDctFlag = c.slowDct;
        Prefs.FancyUpFlag = c.fancyUp;
        ASSERT_TRUE(Load("pic.jpg", false));
        EXPECT_TRUE(SurfaceColours() == Djpeg(Host("pic.jpg"), kFast)) << c.viewOptions;
        ShowByPaint("pic.jpg");
        WaitForDecode();
        EXPECT_TRUE(SurfaceColours() == Djpeg(Host("pic.jpg"), c.viewOptions)) << c.viewOptions;
    }
}

TEST_F(JpegViewing, ACorruptHeaderShowsOneBoxRestartsOnceAndLeavesTheFileClosed) {
    Write("bad.jpg", WithTwelveBitSamples(Compress(MakeSamples(16, 16, 3))));
    Write("good.jpg", Compress(MakeSamples(16, 16, 3)));
    StartOnFiles();
    EXPECT_EQ(ShowByPaint("bad.jpg"), 1) << "the reload after the restart skips the picture";
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, "JPEG Error");
    EXPECT_EQ(boxes.Shown()[0].text, "Unsupported JPEG data precision 12");
    EXPECT_EQ(boxes.Shown()[0].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(Jpeg.file, nullptr);
    EXPECT_FALSE(Jpeg.created);
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 10, 10), surface_test::kLightGrey);

    EXPECT_EQ(ShowByPaint("good.jpg"), 0);
    WaitForDecode();
    EXPECT_EQ(Surface.header.biWidth, 16);
    EXPECT_EQ(boxes.Shown().size(), 1u);

    EXPECT_EQ(ShowByPaint("bad.jpg"), 1) << "the user may select it again";
    EXPECT_EQ(boxes.Shown().size(), 2u);
    // Called outside PumpRestarting, the load lets the restart request reach the test itself.
    EXPECT_THROW(Load("bad.jpg", false), RestartRequest);
    EXPECT_EQ(boxes.Shown().size(), 2u) << "a load that does not draw shows no message";
    EXPECT_EQ(Jpeg.file, nullptr);
}

TEST_F(JpegViewing, ATruncatedFileShowsItsFirstWarningOnceAndDecodesToTheEnd) {
    const std::string whole = Compress(MakeSamples(64, 64, 3));
    Write("cut.jpg", whole.substr(0, whole.size() * 6 / 10));
    StartOnFiles();
    const Rgb reference = Djpeg(Host("cut.jpg"), kFast);
    // The height is the one djpeg prints ahead of its pixels, so 64 shows that it made a full-size
    // picture of the cut file.
    ASSERT_EQ(reference.height, 64);

    EXPECT_TRUE(Load("cut.jpg", false));
    EXPECT_TRUE(SurfaceColours() == reference);
    EXPECT_TRUE(boxes.Shown().empty());

    EXPECT_EQ(ShowByPaint("cut.jpg"), 0);
    WaitForDecode();
    EXPECT_TRUE(SurfaceColours() == reference);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, "JPEG Error");
    EXPECT_EQ(boxes.Shown()[0].text, "Premature end of JPEG file");
}

TEST_F(JpegViewing, AFileThatCannotBeOpenedIsNotDecoded) {
    Write("gone.jpg", Compress(MakeSamples(16, 16, 3)));
    StartOnFiles();
    MakeCurrent("gone.jpg");
    // The file goes only after start-up, so its entry is still in the table when the decoder fails
    // to open it.
    std::remove(Host("gone.jpg").c_str());
    DecodeJpeg("gone.jpg");
    EXPECT_EQ(Surface.header.biWidth, 0);
    StartJpegDecode("gone.jpg");
    EXPECT_EQ(DecodeControl, Idle);
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 10, 10), surface_test::kLightGrey);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(JpegViewing, AFileOfThousandsOfScansIsRefusedInsteadOfHoldingTheProgram) {
    Write("scans.jpg", WithRepeatedFirstScan(3000));
    // The control case: a few repeated scans must still decode, so the refusal below is due to
    // their number and not to the repeating.
    Write("few.jpg", WithRepeatedFirstScan(3));
    StartOnFiles();
    EXPECT_TRUE(Load("few.jpg", false));
    EXPECT_EQ(Surface.header.biWidth, 64);
    EXPECT_EQ(ShowByPaint("scans.jpg"), 1);
    ASSERT_FALSE(boxes.Shown().empty());
    // A result of 0 from rfind at position 0 means the text begins with these words; what follows
    // them is left open.
    EXPECT_EQ(boxes.Shown().back().text.rfind("Invalid progressive parameters", 0), 0u);
    EXPECT_EQ(Jpeg.file, nullptr);
}

} // namespace
