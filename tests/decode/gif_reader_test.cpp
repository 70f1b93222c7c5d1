/*
 * Builds GIF files from fields and hand-packed codes, hands them to the GIF loader and compares
 * what it leaves with the picture the same indices make through Shown. Most tests take one path: a
 * GifFile from gif_pictures.h is altered, turned into bytes, written as a file and loaded, and
 * then Picture, the box texts, LoadFailure or single pane pixels are read back. The surface, the
 * place and the list of boxes outlive a single load. A check therefore either compares with the
 * state before the load or first puts something there that the load has to replace.
 */
#include "catalog/file_kind.h"
#include "decode/kind_loaders.h"
#include "decode/surface/display_surface.h"
#include "tests/decode/gif_pictures.h"
#include "tests/decode/gif_writer.h"
#include "tests/decode/reader_fixture.h"

namespace {

using namespace gif_test;
using jpeg_test::Rgb;

class GifReader : public ReaderTest {};

// Built from kFour during static initialisation. This works because kFour is defined earlier in
// this translation unit, in the included header, and so is initialised first.
const Rgb kFourShown = Shown(4, 1, {0, 1, 2, 3}, kFour);

const std::string kEnded = "Premature end of input file";
const std::string kDataEnded = "The GIF picture data ends before the picture is complete";
const std::string kBadCode = "The GIF picture data holds a code outside its table";
const std::string kEarlyEnd =
    "The GIF picture data stops with an end code before the picture is complete";
const std::string kStrayZero = "The GIF file holds a stray byte 0x00 before its picture";
// Zero width, zero height and no data: what Picture gives when no picture is held. The table also
// uses it to say that Load must return false.
const Rgb kNone{};

struct ReadCase {
    const char* what;
    std::string file;
    Rgb shown;
    std::vector<std::string> boxes; // shown when the load draws
};

TEST_F(GifReader, ShowsTheFirstImageThroughItsColoursAndRaisesWhatTheDataCalls) {
    // Entry r is the file row that ends up at picture row r. The passes take rows 0 and 8, then 4,
    // then 2 and 6, then the odd rows, so file row 1 lands at row 8, file row 2 at row 4 and file
    // row 5 at row 1.
    const std::vector<std::uint8_t> tenInPictureOrder = {0, 5, 3, 6, 2, 7, 4, 8, 1, 9};
    const std::string plainTen = Bytes(TenRows(false));
    const ReadCase cases[] = {
        {"four colours", Bytes(FourColours()), kFourShown, {}},
        {"ten rows in file order",
         plainTen,
         Shown(1, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, Sixteen()),
         {}},
        {"ten interlaced rows in their passes",
         Bytes(TenRows(true)),
         Shown(1, 10, tenInPictureOrder, Sixteen()),
         {}},
        {"extensions before the image and a second image after it",
         Bytes(With(FourColours(),
                    [&](GifFile& f) {
                        // The length 4 is given because the data holds zero bytes; built from the
                        // bare literal, the string would end after its first byte.
                        f.beforeImage = Extension(0xF9, std::string("\x04\0\0\0", 4)) +
                                        Extension(0xFE, "a comment") +
                                        Extension(0xFF, "NETSCAPE2.0");
                        // Skips the 6-byte signature, the 7-byte screen descriptor and 16 colours
                        // of 3 bytes, so what follows the first image starts at the second one's
                        // ',' and ends with its trailer. The second image is 1 x 10, so drawing it
                        // would change the size as well as the colours.
                        f.after = plainTen.substr(13 + 3 * 16);
                    })),
         kFourShown,
         {}},
        {"an odd version",
         Bytes(With(FourColours(), [](GifFile& f) { f.version = "90a"; })),
         kFourShown,
         {}},
        {"a local table over the first global entries",
         Bytes(With(FourColours(),
                    [](GifFile& f) {
                        // Two entries only, so that indices 2 and 3 have to come from the global
                        // table.
                        f.localColours = {{1, 2, 3}, {4, 5, 6}};
                    })),
         Shown(4, 1, {0, 1, 2, 3}, {{1, 2, 3}, {4, 5, 6}, kFour[2], kFour[3]}),
         {}},
        {"no colour table: black",
         Bytes(With(FourColours(), [](GifFile& f) { f.globalColours.clear(); })),
         Shown(4, 1, {0, 1, 2, 3}, {}),
         {}},
        {"sub-blocks of one byte",
         Bytes(With(TenRows(false),
                    [](GifFile& f) {
                        // The codes start at 5 bits, so with one byte in each sub-block a code
                        // often straddles two of them and the reader has to carry its bits across
                        // the length byte.
                        f.data = Blocks(Compress({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 4), 1);
                    })),
         Shown(1, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, Sixteen()),
         {}},
        {"stray bytes before the image: the first warned about",
         Bytes(With(FourColours(), [](GifFile& f) { f.beforeImage = std::string("\0\x01", 2); })),
         kFourShown,
         {kStrayZero}},
        {"an early zero-length block: the rest index 0",
         Bytes(With(FourColours(),
                    [](GifFile& f) {
                        // Eight pixels are declared and the codes give four, 3 2 1 0; the second
                        // row is what the missing data leaves.
                        f.height = 2;
                        // Code 4 clears and 5 would end. Codes 2 and 1 fill slots 6 and 7, the
                        // next free slot is 8, and so the last code takes 4 bits. The 16 bits fill
                        // two bytes exactly, leaving no padding that could be read as a code.
                        f.data = Blocks(
                            CodeWriter().Put(4, 3).Put(3, 3).Put(2, 3).Put(1, 3).Put(0, 4).Bytes());
                    })),
         Shown(4, 2, {3, 2, 1, 0, 0, 0, 0, 0}, kFour),
         {kDataEnded}},
        {"an early end code, further sub-blocks passed over",
         Bytes(With(FourColours(),
                    [](GifFile& f) {
                        // The 9 bits of codes take two bytes, which is the whole first sub-block.
                        // The 13 bytes of text make seven more sub-blocks after the end code.
                        f.data = Blocks(CodeWriter().Put(4, 3).Put(2, 3).Put(5, 3).Bytes() +
                                            "after the end",
                                        2);
                    })),
         Shown(4, 1, {2, 0, 0, 0}, kFour),
         {kEarlyEnd}},
        // Code 7 lies beyond the next free slot 6: it repeats the string before it, and the
        // entry made after it has prefix 0, so that code 7 then stands for 0, 0.
        {"a code beyond the table: the previous string again, and 0 as the next prefix",
         Bytes(With(FourColours(),
                    [](GifFile& f) {
                        // Six pixels, from the codes 1, 7, 0, 7: one, two, one and two of them.
                        // The last code is 4 bits wide because slots 6 and 7 are both taken by
                        // then.
                        f.width = 6;
                        f.data = Blocks(
                            CodeWriter().Put(4, 3).Put(1, 3).Put(7, 3).Put(0, 3).Put(7, 4).Bytes());
                    })),
         Shown(6, 1, {1, 1, 1, 0, 0, 0}, kFour),
         {kBadCode}},
        {"a code beyond the clear code after it: index 0",
         Bytes(With(FourColours(),
                    [](GifFile& f) {
                        // Right after a clear there is no previous string to repeat, so code 6
                        // counts as a single index 0. The codes after it decode as usual, giving
                        // 3, 2, 1.
                        f.data = Blocks(
                            CodeWriter().Put(4, 3).Put(6, 3).Put(3, 3).Put(2, 3).Put(1, 4).Bytes());
                    })),
         Shown(4, 1, {0, 3, 2, 1}, kFour),
         {kBadCode}},
        {"warnings before and in the data: the first of each shown",
         Bytes(With(FourColours(),
                    [](GifFile& f) {
                        // Two stray bytes, yet one box is expected for them.
                        f.beforeImage = std::string("\0\0", 2);
                        // The data has two faults: code 6 straight after the clear, then the end
                        // code with three pixels missing. Only the first is expected in a box.
                        f.data = Blocks(CodeWriter().Put(4, 3).Put(6, 3).Put(5, 3).Bytes());
                    })),
         Shown(4, 1, {0, 0, 0, 0}, kFour),
         {kStrayZero, kBadCode}},
        {"cut off in the data: the rows before stay",
         Bytes(CutInRowTwo(false)),
         Shown(4, 4, {1, 1, 1, 1, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0}, Sixteen()),
         {kEnded}},
        {"an interlaced picture cut off: none of it shows",
         Bytes(CutInRowTwo(true)),
         Shown(4, 4, std::vector<std::uint8_t>(16, 0), Sixteen()),
         {kEnded}},
        {"code size 12",
         Bytes(With(FourColours(), [](GifFile& f) { f.codeSize = 12; })),
         kNone,
         {"The GIF picture's code size 12 is not one of 2 to 11"}},
        {"code size 1",
         Bytes(With(FourColours(), [](GifFile& f) { f.codeSize = 1; })),
         kNone,
         {"The GIF picture's code size 1 is not one of 2 to 11"}},
        {"the trailer before any image",
         Bytes(FourColours()).substr(0, 13 + 12) + ";",
         kNone,
         {"The GIF file ends without a picture"}},
        {"cut off in the colour table", Bytes(FourColours()).substr(0, 13 + 5), kNone, {kEnded}},
        {"cut off in the image descriptor",
         Bytes(FourColours()).substr(0, 13 + 12 + 5),
         kNone,
         {kEnded}},
        {"shorter than its signature", "GIF8", kNone, {"Not a GIF file"}},
    };
    // Each file is loaded twice, drawing and not drawing: the picture and the return value must be
    // the same, while the boxes belong to the drawing load alone.
    for (const ReadCase& c : cases) {
        Write("pic.gif", c.file);
        for (bool displayNow : {true, false}) {
            // The box texts pile up over the whole test, so the count before the load marks where
            // this load's own begin.
            const std::size_t before = BoxTexts().size();
            // Only a file that left rows holds a picture a caller may take.
            EXPECT_EQ(Load("pic.gif", displayNow), c.shown != kNone) << c.what;
            EXPECT_EQ(Picture(), c.shown) << c.what;
            const std::vector<std::string> all = BoxTexts();
            const std::vector<std::string> shown(all.begin() + static_cast<long>(before),
                                                 all.end());
            EXPECT_EQ(shown, displayNow ? c.boxes : std::vector<std::string>{}) << c.what;
        }
    }
}

// A picture the size of a photo's, with long runs and noise, so that the code width grows to
// 12 bits and the table fills and is cleared many times.
TEST_F(GifReader, DecodesWhatACompressorMadeOfAWholePicture) {
    const int width = 300, height = 200;
    std::vector<Colour> colours;
    for (int i = 0; i < 256; ++i)
        colours.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                           static_cast<std::uint8_t>(i * 7)});
    std::vector<std::uint8_t> pixels;
    // A fixed seed makes the same noise on every run; unsigned arithmetic wraps, so the overflow
    // in the step is well defined.
    unsigned noise = 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245u + 12345u;
            // The left 100 columns hold the row number, up to 199, in runs that lengthen the
            // table's strings. The rest hold at most 299 / 7 + 4 = 46, so every index lies within
            // the 256 colours.
            pixels.push_back(static_cast<std::uint8_t>(x < 100 ? y : (x / 7 + (noise >> 16) % 5)));
        }
    GifFile f;
    f.width = width;
    f.height = height;
    f.globalColours = colours;
    // The 8 has to match GifFile's default codeSize, which is left as it is here.
    f.data = Blocks(Compress(pixels, 8));
    Write("photo.gif", Bytes(f));
    EXPECT_TRUE(Load("photo.gif", true));
    EXPECT_EQ(Picture(), Shown(width, height, pixels, colours));
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(GifReader, HasAFullPaletteWithBlackBeyondTheFilesColours) {
    Write("pic.gif", Bytes(FourColours()));
    ASSERT_TRUE(Load("pic.gif", false));
    EXPECT_EQ(Surface.header.biBitCount, 8);
    ASSERT_EQ(Surface.logPalette.palNumEntries, 256);
    EXPECT_EQ(Surface.logPalette.palPalEntry[3].peRed, 250);
    for (int i = 4; i < 256; ++i) {
        const PALETTEENTRY& e = Surface.logPalette.palPalEntry[i];
        // The OR is 0 only when all three channels are 0.
        EXPECT_EQ(e.peRed | e.peGreen | e.peBlue, 0) << i;
    }
}

TEST_F(GifReader, DrawsFramedAndCentredOnlyWhenTheLoadDraws) {
    GifFile f = FourColours();
    f.width = 20;
    f.height = 10;
    // 20 x 10 pixels of index 2, which is the blue (0, 0, 200) looked for below.
    f.data = Blocks(Compress(std::vector<std::uint8_t>(200, 2), 2));
    Write("pic.gif", Bytes(f));
    surface_test::MakePatternSurface(400, 300);
    surface_test::ShowSurface(KindJpeg);
    ASSERT_TRUE(Load("pic.gif", false));
    EXPECT_EQ(surface_test::ShownAt(200, 150), surface_test::Spot(200, 150)) << "nothing drawn";
    ASSERT_TRUE(Load("pic.gif", true));
    // (400 - 20) / 2 = 190 and (300 - 10) / 2 = 145, so the picture covers x 190 to 209 and y 145
    // to 154. The pixels checked are its two opposite corners, the frame one step outside each,
    // and the background far from it.
    EXPECT_EQ(Place.originX, 190);
    EXPECT_EQ(Place.originY, 145);
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 190, 145), RGB(0, 0, 200));
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 209, 154), RGB(0, 0, 200));
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 189, 144), surface_test::kBlack);
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 210, 155), surface_test::kWhite);
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 10, 10), surface_test::kLightGrey);
}

TEST_F(GifReader, APictureLargerThanTheSurfaceIsRefusedBeforeItsDataIsRead) {
    GifFile f = FourColours();
    // The largest size the 16-bit fields can declare. The data still holds four pixels, so a
    // reader that went on to it would end with a data warning instead of this refusal.
    f.width = f.height = 65535;
    Write("huge.gif", Bytes(f));
    EXPECT_FALSE(Load("huge.gif", true));
    EXPECT_EQ(Picture(), kNone);
    EXPECT_EQ(LoadFailure(),
              "the picture's 65535 x 65535 pixels are more than the display surface holds");
    EXPECT_TRUE(BoxTexts().empty());
}

// The file went between its identification and the read.
TEST_F(GifReader, AFileThatCannotBeOpenedLeavesNoPicture) {
    Write("pic.gif", Bytes(FourColours()));
    // Puts a picture in place first, so that kNone below shows that the failed load removed it.
    ASSERT_TRUE(Load("pic.gif", false));
    ForgetLoadFailure();
    // Calls the loader directly with a name that was never written.
    LoaderOf(KindGif)->load("gone.gif", true);
    EXPECT_EQ(Picture(), kNone);
    EXPECT_EQ(LoadFailure(), "the file cannot be opened");
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 200, 150), surface_test::kLightGrey);
}

} // namespace
