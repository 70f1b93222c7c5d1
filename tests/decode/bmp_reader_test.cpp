#include "catalog/file_kind.h"
#include "decode/bmp/bmp_reader.h"
#include "decode/kind_loaders.h"
#include "state/view_drawing.h"
#include "state/view_state.h"
#include "tests/decode/bmp_file.h"
#include "tests/decode/process_rerun.h"
#include "tests/decode/reader_fixture.h"

#include <initializer_list>

#include <string>
#include <vector>

namespace {

using namespace bmp_test;
using surface_test::kBlack;
using surface_test::kLightGrey;
using surface_test::kWhite;
using Values = std::vector<std::vector<std::uint32_t>>;

class BmpReader : public ReaderTest {
  protected:
    // Writes the file and loads it as a caller that draws the surface itself.
    jpeg_test::Rgb Shown(const std::string& name, const Bmp& bmp) {
        Write(name, File(bmp));
        EXPECT_TRUE(Load(name, false)) << name;
        EXPECT_EQ(LoadFailure(), "") << name;
        return Picture();
    }
    // The colours of the installed logical palette.
    static std::vector<Color> InstalledPalette() {
        std::vector<Color> colors;
        for (int i = 0; i < Surface.logPalette.palNumEntries; ++i) {
            const PALETTEENTRY& e = Surface.logPalette.palPalEntry[i];
            colors.push_back({e.peRed, e.peGreen, e.peBlue});
        }
        return colors;
    }
};

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values)
        bytes.push_back(static_cast<char>(v));
    return bytes;
}

// n distinct colours.
std::vector<Color> Colors(int n) {
    std::vector<Color> colors;
    for (int i = 0; i < n; ++i)
        colors.push_back({static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(255 - i),
                          static_cast<std::uint8_t>(i * 91 + 5)});
    return colors;
}

// A 5 x 3 picture of indices below count, every one of them when there are few.
Values IndexPicture(int count) {
    Values rows(3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            rows[y].push_back(static_cast<std::uint32_t>((x + 5 * y) * 17 % count));
    return rows;
}

struct IndexedCase {
    int bits;
    std::uint32_t colorsUsed;
    int tableEntries; // in the file, and so in the palette
};

TEST_F(BmpReader, IndexedDepthsShowTheirColoursThroughATableOfTheCountTheyUse) {
    const IndexedCase cases[] = {
        {1, 0, 2}, {1, 1, 1}, {4, 0, 16}, {4, 5, 5}, {8, 0, 256}, {8, 16, 16},
    };
    for (const IndexedCase& c : cases) {
        const std::string name = "i" + std::to_string(c.bits) + "_" + std::to_string(c.colorsUsed);
        const Values picture = IndexPicture(c.tableEntries);
        const std::vector<Color> colors = Colors(c.tableEntries);
        Bmp bmp{.width = 5, .height = 3, .bits = c.bits, .colorsUsed = c.colorsUsed};
        bmp.colors = colors;
        bmp.pixels = Rows(picture, c.bits);
        EXPECT_EQ(Shown(name, bmp), Indexed(picture, colors)) << name;
        EXPECT_EQ(Surface.header.biBitCount, c.bits) << name;
        EXPECT_EQ(Surface.header.biClrUsed, static_cast<DWORD>(c.tableEntries)) << name;
        EXPECT_EQ(InstalledPalette(), colors) << name;
    }
}

struct DirectCase {
    int bits;
    std::uint32_t colorsUsed; // a palette for palette displays, at most 256
    std::vector<std::uint32_t> pixels;
    std::vector<Color> expected;
};

TEST_F(BmpReader, DirectDepthsShowTheirPixelsAndInstallOnlyASmallTableAsPalette) {
    const DirectCase cases[] = {
        // 5 bits each, the top bit unused; 31 is full intensity.
        {16,
         0,
         {0x7FFF, 0x7C00, 0x03E0, 0x001F, 0x4210},
         {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {132, 132, 132}}},
        {24,
         0,
         {0x102030, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF},
         {{0x10, 0x20, 0x30}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}},
        {24,
         3,
         {0x102030, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF},
         {{0x10, 0x20, 0x30}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}},
        {32,
         0,
         {0xAA102030, 0x00FF0000, 0xFF00FF00, 0x000000FF, 0x00FFFFFF},
         {{0x10, 0x20, 0x30}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}},
    };
    for (const DirectCase& c : cases) {
        const std::string name = "d" + std::to_string(c.bits) + "_" + std::to_string(c.colorsUsed);
        Bmp bmp{.width = 5, .height = 2, .bits = c.bits, .colorsUsed = c.colorsUsed};
        bmp.colors = Colors(static_cast<int>(c.colorsUsed));
        bmp.pixels = Rows({c.pixels, c.pixels}, c.bits);
        const HPALETTE before = Surface.palette;
        EXPECT_EQ(Shown(name, bmp), ColourRows({c.expected, c.expected})) << name;
        EXPECT_EQ(Surface.header.biBitCount, c.bits) << name;
        if (c.colorsUsed == 0) {
            EXPECT_EQ(Surface.palette, before) << name << " installs no palette";
        } else {
            EXPECT_EQ(InstalledPalette(), bmp.colors) << name;
        }
    }
}

TEST_F(BmpReader, ColourTableEntriesAreBlueGreenRed) {
    Bmp bmp{.width = 1, .height = 1, .bits = 8, .colorsUsed = 1};
    bmp.colors = {{0x30, 0x20, 0x10}}; // stored 0x10, 0x20, 0x30, 0
    bmp.pixels = Rows({{0}}, 8);
    const std::string file = File(bmp);
    ASSERT_EQ(file.substr(54, 4), std::string("\x10\x20\x30\x00", 4));
    EXPECT_EQ(Shown("order.bmp", bmp), ColourRows({{{0x30, 0x20, 0x10}}}));
    const PALETTEENTRY& e = Surface.logPalette.palPalEntry[0];
    EXPECT_EQ((std::vector<int>{e.peRed, e.peGreen, e.peBlue, e.peFlags}),
              (std::vector<int>{0x30, 0x20, 0x10, 0}));
}

// The pixel array is read up to what the surface holds or the file has, whatever the image
// size and file size fields say: writers leave the one 0 and get the other wrong.
TEST_F(BmpReader, TheSizeFieldsDoNotCutThePixelArrayShort) {
    const Values picture = IndexPicture(4);
    const std::vector<Color> colors = Colors(4);
    struct SizeCase {
        const char* name;
        std::int64_t imageSize, fileSize;
    };
    const SizeCase cases[] = {
        {"size0.bmp", 0, -1},  // image size 0: the rest of the file
        {"short.bmp", 15, -1}, // the rows without their padding
        {"os2.bmp", -1, 26},   // the headers' size, as some writers put it
        {"huge.bmp", 1u << 31, 0x7FFFFFFF},
    };
    for (const SizeCase& c : cases) {
        Bmp bmp{.width = 5, .height = 3, .bits = 8, .colorsUsed = 4};
        bmp.colors = colors;
        bmp.pixels = Rows(picture, 8);
        bmp.imageSize = c.imageSize;
        bmp.fileSize = c.fileSize;
        EXPECT_EQ(Shown(c.name, bmp), Indexed(picture, colors)) << c.name;
    }
}

struct FormCase {
    std::uint32_t headerSize;
    int bits;
};

TEST_F(BmpReader, EveryHeaderFormIsReadWithItsColourTable) {
    const FormCase cases[] = {{12, 8}, {12, 24}, {16, 8},  {40, 8},  {52, 8},
                              {56, 4}, {64, 8},  {108, 8}, {124, 1}, {124, 24}};
    for (const FormCase& c : cases) {
        const std::string name = "h" + std::to_string(c.headerSize) + "_" + std::to_string(c.bits);
        const int count = c.bits <= 8 ? 1 << c.bits : 0;
        const std::vector<Color> colors = Colors(count);
        Bmp bmp{.headerSize = c.headerSize, .width = 5, .height = 3, .bits = c.bits};
        bmp.colors = colors;
        if (c.bits <= 8) {
            const Values picture = IndexPicture(count);
            bmp.pixels = Rows(picture, c.bits);
            EXPECT_EQ(Shown(name, bmp), Indexed(picture, colors)) << name;
        } else {
            bmp.pixels = Rows(Values(3, {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF}), 24);
            const std::vector<Color> row = {{0x11, 0x22, 0x33},
                                            {0x44, 0x55, 0x66},
                                            {0x77, 0x88, 0x99},
                                            {0xAA, 0xBB, 0xCC},
                                            {0xDD, 0xEE, 0xFF}};
            EXPECT_EQ(Shown(name, bmp), ColourRows({row, row, row})) << name;
        }
        EXPECT_EQ(Surface.header.biSize, 40u) << name;
    }
}

struct OrderCase {
    int bits;
    std::uint32_t compression;
    std::vector<std::uint32_t> masks;
};

// Rows stored top row first show the right way up, the surface bottom-up as always.
TEST_F(BmpReader, ATopDownFileShowsTheRightWayUp) {
    const OrderCase cases[] = {{2, BI_RGB, {}},
                               {8, BI_RGB, {}},
                               {24, BI_RGB, {}},
                               {16, BI_BITFIELDS, {0xF800, 0x07E0, 0x1F}}};
    for (const OrderCase& c : cases) {
        const std::string name = "td" + std::to_string(c.bits);
        const bool indexed = c.bits <= 8;
        const Values picture = indexed ? IndexPicture(1 << c.bits)
                                       : Values{{0xFFFF, 0, 0xFFFF}, {0, 0, 0}, {0, 0xFFFF, 0}};
        Bmp bmp{.width = static_cast<std::int32_t>(picture[0].size()),
                .bits = c.bits,
                .compression = c.compression,
                .masks = c.masks};
        bmp.colors = Colors(indexed ? 1 << c.bits : 0);
        bmp.height = 3;
        bmp.pixels = Rows(picture, c.bits);
        const jpeg_test::Rgb bottomUp = Shown(name + "up.bmp", bmp);
        bmp.height = -3;
        bmp.pixels = Rows(picture, c.bits, true);
        EXPECT_EQ(Shown(name + "down.bmp", bmp), bottomUp) << name;
        EXPECT_EQ(Surface.header.biHeight, 3) << name;
        if (indexed) {
            EXPECT_EQ(bottomUp, Indexed(picture, bmp.colors)) << name;
        }
    }
}

TEST_F(BmpReader, TwoBitIndicesAreWidenedIntoAnEightBitSurface) {
    const Values picture = IndexPicture(4);
    Bmp bmp{.width = 5, .height = 3, .bits = 2};
    bmp.colors = Colors(4);
    bmp.pixels = Rows(picture, 2);
    EXPECT_EQ(Shown("two.bmp", bmp), Indexed(picture, bmp.colors));
    EXPECT_EQ(Surface.header.biBitCount, 8);
    EXPECT_EQ(InstalledPalette(), bmp.colors);
}

struct FieldCase {
    const char* name;
    std::uint32_t headerSize;
    int bits;
    std::vector<std::uint32_t> masks;
    std::vector<std::uint32_t> pixels;
    std::vector<Color> expected;
};

// Each channel scaled so that its largest value is 255, into a 24-bit surface.
TEST_F(BmpReader, BitFieldPixelsAreScaledByTheirMasks) {
    const FieldCase cases[] = {
        {"565.bmp",
         40,
         16,
         {0xF800, 0x07E0, 0x001F},
         {0xFFFF, 0xF800, 0x07E0, 0x001F, 0x8410},
         {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {132, 130, 132}}},
        {"555.bmp",
         40,
         16,
         {0x7C00, 0x03E0, 0x001F},
         {0x7FFF, 0xFC00, 0x03E0, 0x801F, 0x4210}, // the top bit is in no mask
         {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {132, 132, 132}}},
        {"v5_565.bmp",
         124,
         16,
         {0xF800, 0x07E0, 0x001F},
         {0xFFFF, 0xF800, 0x07E0, 0x001F, 0x0000},
         {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}}},
        {"xbgr.bmp",
         108,
         32,
         {0x000000FF, 0x0000FF00, 0x00FF0000},
         {0x00332211, 0xFF0000FF, 0x0000FF00, 0x00FF0000, 0x00FFFFFF},
         {{0x11, 0x22, 0x33}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}},
        {"101010.bmp",
         40,
         32,
         {0x3FF00000, 0x000FFC00, 0x000003FF},
         {0x3FFFFFFF, 0x3FF00000, 0x20000000 | 0x200, 0xC00003FF, 0},
         {{255, 255, 255}, {255, 0, 0}, {128, 0, 128}, {0, 0, 255}, {0, 0, 0}}},
    };
    for (const FieldCase& c : cases) {
        Bmp bmp{.headerSize = c.headerSize,
                .width = 5,
                .height = 2,
                .bits = c.bits,
                .compression = BI_BITFIELDS,
                .masks = c.masks};
        bmp.pixels = Rows({c.pixels, c.pixels}, c.bits);
        EXPECT_EQ(Shown(c.name, bmp), ColourRows({c.expected, c.expected})) << c.name;
        EXPECT_EQ(Surface.header.biBitCount, 24) << c.name;
        EXPECT_EQ(Surface.header.biCompression, static_cast<DWORD>(BI_RGB)) << c.name;
    }
}

struct RleCase {
    const char* name;
    int bits;
    std::uint32_t compression;
    std::string stream;
    Values expected; // top row first
};

TEST_F(BmpReader, RunLengthFilesAreDecodedWithMovesAndEndsOfLine) {
    const RleCase cases[] = {
        {"rle8.bmp",
         8,
         1,
         Bytes({3, 1,             // bottom row: a run of three 1s,
                0, 3, 2, 3, 1, 0, // three literal pixels and a pad byte,
                0, 0,             // end of line
                2, 2,             // two 2s
                0, 2, 3, 1,       // a move 3 right and 1 up
                1, 3,             // one 3 at the row's end
                0, 0,             // end of line
                8, 1,             // eight 1s, two past the row's end
                0, 1,             // end of the picture
                4, 2}),           // after it: ignored
         {{1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 3}, {2, 2, 0, 0, 0, 0}, {1, 1, 1, 2, 3, 1}}},
        {"rle4.bmp",
         4,
         2,
         Bytes({4, 0x12,                      // bottom row: 1 2 1 2,
                0, 3,    0x31, 0x20,          // literal 3 1 2, the 2 past the row's end
                0, 0,                         // end of line
                0, 5,    0x12, 0x31, 0x20, 0, // literal 1 2 3 1 2 and a pad byte
                0, 2,    1,    1,             // a move 1 right and 1 up, past the row's end
                1, 3,                         // dropped
                0, 0,                         // end of line
                6, 0x33,                      // six 3s
                0, 1}),                       // end of the picture
         {{3, 3, 3, 3, 3, 3}, {0, 0, 0, 0, 0, 0}, {1, 2, 3, 1, 2, 0}, {1, 2, 1, 2, 3, 1}}},
        {"cut.bmp",
         8,
         1,
         Bytes({6, 2, 0, 0, 3, 1, 0, 4, 3}), // the file ends inside a literal run
         {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 3, 0, 0}, {2, 2, 2, 2, 2, 2}}},
    };
    const std::vector<Color> colors = Colors(4);
    for (const RleCase& c : cases) {
        Bmp bmp{
            .width = 6, .height = 4, .bits = c.bits, .compression = c.compression, .colorsUsed = 4};
        bmp.colors = colors;
        bmp.pixels = c.stream;
        EXPECT_EQ(Shown(c.name, bmp), Indexed(c.expected, colors)) << c.name;
        EXPECT_EQ(Surface.header.biBitCount, c.bits) << c.name;
        EXPECT_EQ(Surface.header.biCompression, static_cast<DWORD>(BI_RGB)) << c.name;
    }
}

TEST_F(BmpReader, AShortFileShowsTheRowsItHoldsAndLeavesTheRestAsTheNewBitmapHoldsThem) {
    const Values picture = {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}};
    for (const int height : {3, -3}) {
        Bmp bmp{.width = 4, .height = height, .bits = 8, .colorsUsed = 4};
        bmp.colors = Colors(4);
        bmp.pixels = Rows(picture, 8, height < 0).substr(0, 6); // one row and a half
        const Values expected = height > 0 ? Values{{0, 0, 0, 0}, {2, 2, 0, 0}, {3, 3, 3, 3}}
                                           : Values{{1, 1, 1, 1}, {2, 2, 0, 0}, {0, 0, 0, 0}};
        const std::string name = height > 0 ? "cutup.bmp" : "cutdown.bmp";
        EXPECT_EQ(Shown(name, bmp), Indexed(expected, bmp.colors)) << name;
    }
}

// A header that declares far more rows than the file holds gets a surface only as far as its
// data reaches: the rows it holds and the one it ends in.
TEST_F(BmpReader, AHeaderThatDeclaresMoreThanTheFileHoldsGetsOnlyTheRowsItsDataReaches) {
    const Values held = {std::vector<std::uint32_t>(600, 1), std::vector<std::uint32_t>(600, 2),
                         std::vector<std::uint32_t>(600, 3)};
    // The row the data ends in, half of it there.
    const auto half = [](std::uint32_t index) {
        std::vector<std::uint32_t> row(600, 0);
        std::fill(row.begin(), row.begin() + 300, index);
        return row;
    };
    for (const int height : {3, -3}) {
        Bmp bmp{.width = 600, .height = height * 3333, .bits = 8, .colorsUsed = 4};
        bmp.colors = Colors(4);
        bmp.pixels = Rows(held, 8, height < 0).substr(0, 1500); // two rows and a half
        const Values expected =
            height > 0 ? Values{half(1), held[1], held[2]} : Values{held[0], held[1], half(3)};
        const std::string name = height > 0 ? "liesup.bmp" : "liesdown.bmp";
        EXPECT_EQ(Shown(name, bmp), Indexed(expected, bmp.colors)) << name;
    }
}

struct RefusalCase {
    const char* name;
    Bmp bmp;
    const char* reason;
    std::size_t cutTo = 0; // the file cut to this many bytes
};

// A 2 x 2 8-bit file with the given changes.
Bmp Small(Bmp b) {
    if (b.width == 0)
        b.width = 2;
    if (b.height == 0)
        b.height = 2;
    if (b.colors.empty() && b.bits <= 8)
        b.colors = Colors(1 << b.bits);
    if (b.pixels.empty())
        b.pixels = std::string(16, '\1');
    return b;
}

// A header that contradicts itself or its file, or a form this reader does not take, leaves
// the surface without a picture and the pane empty, and tells no one but the picture dump.
TEST_F(BmpReader, AHeaderThatLiesIsRefusedBeforeAnythingIsMade) {
    const RefusalCase cases[] = {
        {"past.bmp", Small({}),
         "the pixel data starts at 1078, past the end of the file (1078 bytes)", 1078},
        {"inside.bmp", Small({.pixelsAt = 40}), "the pixel data offset 40 lies inside the headers"},
        {"nomasks.bmp", Small({.bits = 16, .compression = BI_BITFIELDS, .pixelsAt = 54}),
         "the pixel data offset 54 lies inside the headers"},
        {"colours.bmp", Small({.bits = 4, .colorsUsed = 17}),
         "17 colours, more than 4 bits per pixel index"},
        {"form.bmp", Small({.headerSize = 66}), "not a BMP picture: its header size is 66 bytes"},
        {"deep.bmp", Small({.bits = 64}),
         "64 bits per pixel with no compression, which this "
         "reader does not decode"},
        {"rle.bmp", Small({.bits = 8, .compression = 2}),
         "8 bits per pixel with 4-bit run-length "
         "coding, which this reader does not "
         "decode"},
        {"huffman.bmp", Small({.headerSize = 64, .bits = 1, .compression = 3}),
         "1 bits per pixel with Huffman coding, which this reader does not decode"},
        {"jpeg.bmp", Small({.headerSize = 124, .bits = 0, .compression = 4}),
         "0 bits per pixel with an embedded JPEG picture, which this reader does not decode"},
        {"hole.bmp", Small({.bits = 16, .compression = BI_BITFIELDS, .masks = {0xF0F0, 0, 0}}),
         "a bit-field mask 0xF0F0 that is not one run of bits inside the pixel"},
        {"wide.bmp", Small({.bits = 16, .compression = BI_BITFIELDS, .masks = {0x1F0000, 0, 0}}),
         "a bit-field mask 0x1F0000 that is not one run of bits inside the pixel"},
        {"zero.bmp", Small({.width = -4}), "the picture has no pixels (-4 x 2 at 8 bits)"},
        {"big.bmp", Small({.width = 40000, .height = -40000}),
         "the picture's 40000 x 40000 pixels are more than the display surface holds"},
        {"cut.bmp", Small({}), "the file ends inside its headers", 30},
    };
    for (const RefusalCase& c : cases) {
        std::string file = File(c.bmp);
        if (c.cutTo)
            file.resize(c.cutTo);
        Write(c.name, file);
        for (const bool displayNow : {false, true}) {
            EXPECT_FALSE(Load(c.name, displayNow)) << c.name; // no picture a caller may take
            EXPECT_EQ(LoadFailure(), c.reason) << c.name;
            EXPECT_EQ(Surface.bitmap, nullptr) << c.name;
            EXPECT_EQ(Surface.header.biWidth, 0) << c.name;
        }
        EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 200, 150), kLightGrey) << c.name;
    }
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(BmpReader, AFileGoneWhenTheReadStartsShowsTheEmptyPane) {
    LoaderOf(KindBmp)->load("gone.bmp", true);
    EXPECT_EQ(LoadFailure(), "the file cannot be opened");
    EXPECT_EQ(Surface.bitmap, nullptr);
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 200, 150), kLightGrey);
}

// 200 x 100 in the 400 x 300 pane: framed at (100, 100), the rows as stored.
TEST_F(BmpReader, TheViewsLoadDrawsThePictureFramedAndCentredAndOthersDrawNothing) {
    Values picture(100, std::vector<std::uint32_t>(200));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            picture[y][x] = static_cast<std::uint32_t>(surface_test::PatternColor(x, y));
    Bmp bmp{.width = 200, .height = 100, .bits = 24};
    for (auto& row : picture)
        for (std::uint32_t& v : row) // COLORREF is 0x00BBGGRR, the file's pixels 0x00RRGGBB
            v = GetRValue(v) << 16 | GetGValue(v) << 8 | GetBValue(v);
    bmp.pixels = Rows(picture, 24);
    Write("pic.bmp", File(bmp));
    FillRect(ViewContext(), &View.PaneRect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ASSERT_TRUE(Load("pic.bmp", false));
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 200, 150), kWhite) << "nothing drawn";
    ASSERT_TRUE(Load("pic.bmp", true));
    EXPECT_EQ(surface_test::ShownAt(100, 100), surface_test::Spot(0, 0));
    EXPECT_EQ(surface_test::ShownAt(299, 199), surface_test::Spot(199, 99));
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 99, 99), kBlack);
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 300, 200), kWhite);
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 50, 50), kLightGrey);
}

// On a palette display an 8-bit file shows in its own colours: 200 of them fit beside the
// display's 20 static ones.
TEST_F(BmpReader, OnThe8BitDisplayAn8BitFileShowsInItsOwnPalette) {
    if (!RunsOnEightBitDisplay())
        return;
    ASSERT_EQ(GetDeviceCaps(ViewContext(), BITSPIXEL), 8);
    Values picture(10, std::vector<std::uint32_t>(20));
    for (int i = 0; i < 200; ++i)
        picture[i / 20][i % 20] = static_cast<std::uint32_t>(i);
    Bmp bmp{.width = 20, .height = 10, .bits = 8, .colorsUsed = 200};
    bmp.colors = Colors(200);
    bmp.pixels = Rows(picture, 8);
    Write("own.bmp", File(bmp));
    ASSERT_TRUE(Load("own.bmp", true));
    for (int i = 0; i < 200; ++i) {
        const Color& c = bmp.colors[i];
        // centred in the 400 x 300 pane: the picture's top-left pixel at (190, 145)
        EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 190 + i % 20, 145 + i / 20), RGB(c[0], c[1], c[2]))
            << "colour " << i;
    }
}

} // namespace
