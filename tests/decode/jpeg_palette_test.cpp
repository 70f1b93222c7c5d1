/*
 * Checks JPEG files on an 8-bit display, where colour is quantised to a palette, grey keeps its
 * levels and CMYK becomes true colour. Each test shows a file by a paint and waits for the decode
 * before it compares the surface with djpeg's output for the same file.
 */
#include "state/settings.h"
#include "state/view_drawing.h"
#include "tests/decode/process_rerun.h"
#include "tests/decode/jpeg_program_fixture.h"

namespace {

using namespace jpeg_test;

// The program on an 8-bit display.
class JpegPalette : public JpegProgramTest {
  protected:
    // After false the caller must return at once: the test has already run in a process of its
    // own, and its checks need 8 bits.
    bool RunsHere() { return RunsOnEightBitDisplay(); }
};

// The settings and djpeg's options must name the same decode: twoPass 0, for example, goes with
// -onepass.
struct PaletteCase {
    const char* name;
    int components;
    std::int32_t ditherMode, twoPass;
    const char* reference; // djpeg's options for the same decode
    int bits;
};

TEST_F(JpegPalette, TheViewPathQuantisesWithTheChosenDitheringAndPasses) {
    if (!RunsHere())
        return;
    const PaletteCase cases[] = {
        {"grey.jpg", 1, 0, 1, "", 8}, // its own levels
        {"two.jpg", 3, 2, 1, "-colors 256 -dither none", 8},
        {"fs.jpg", 3, 5, 0, "-colors 256 -onepass -dither fs", 8}, // 5: the library's default
        {"ordered.jpg", 3, 1, 0, "-colors 256 -onepass -dither ordered", 8},
        {"cmyk.jpg", 4, 0, 0, "", 24}, // converted to true colour, not quantised
    };
    for (const PaletteCase& c : cases)
        Write(c.name, Compress(MakeSamples(101, 40, c.components)));
    StartOnFiles();
    ASSERT_EQ(GetDeviceCaps(ViewContext(), BITSPIXEL), 8);
    for (const PaletteCase& c : cases) {
        Prefs.DitherMode = c.ditherMode;
        Prefs.TwoPassFlag = c.twoPass;
        ShowByPaint(c.name);
        WaitForDecode();
        ASSERT_EQ(Surface.header.biBitCount, c.bits) << c.name;
        // Rows are padded to a multiple of 4 bytes: 101 bytes become 104, and 303 in true colour
        // become 304.
        EXPECT_EQ(SurfaceStride(), c.bits == 8 ? 104u : 304u) << c.name;
        const Rgb reference =
            Djpeg(Host(c.name), std::string("-dct fast -nosmooth ") + c.reference);
        EXPECT_TRUE(SurfaceColours() == reference) << c.name;
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(JpegPalette, AGreyPictureGetsTheGreyRampAndItsOwnLevelsAsIndices) {
    if (!RunsHere())
        return;
    Write("grey.jpg", Compress(MakeSamples(33, 9, 1)));
    StartOnFiles();
    ASSERT_EQ(GetDeviceCaps(ViewContext(), BITSPIXEL), 8);
    ShowByPaint("grey.jpg");
    WaitForDecode();
    for (int i = 0; i < 256; ++i) {
        const PALETTEENTRY& e = Surface.logPalette.palPalEntry[i];
        ASSERT_TRUE(e.peRed == i && e.peGreen == i && e.peBlue == i) << "entry " << i;
    }
    const Rgb reference = Djpeg(Host("grey.jpg"), "-dct fast -nosmooth");
    // Rows are stored bottom up, so the top one of 9 lies 8 strides in.
    const std::uint8_t* top = Surface.bits + SurfaceStride() * 8;
    for (int x = 0; x < 33; ++x)
        EXPECT_EQ(top[x], reference.data[3 * x]) << "x " << x;
}

} // namespace
