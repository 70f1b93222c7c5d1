/*
 * Builds PCX files byte by byte, writes them to disk and loads them through the program's loader,
 * then checks four results: the picture's pixels, what the view pane shows, the recorded reason
 * for a failure and the message boxes. Most files carry a colour table in which a colour names its
 * own index, so decoded indices can be read back from the colours shown. Several tests load one
 * file after another in the same window, so what an earlier load left behind is part of what they
 * check.
 */
#include "catalog/file_kind.h"
#include "decode/kind_loaders.h"
#include "decode/pcx/pcx_reader.h"
#include "decode/surface/display_surface.h"
#include "tests/decode/pcx_file.h"
#include "tests/decode/reader_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace pcx_test;
using surface_test::kBlack;
using surface_test::kLightGrey;
using surface_test::kWhite;
using testdrv::Pixel;

// Joins the file builders to the window fixture: LoadPcx puts the bytes through the loader, then
// Indices and PaneCentre read what came of them.
class PcxReaderTest : public ReaderTest {
  protected:
    // The file written as pic.pcx and loaded as the view's paint loads it.
    void LoadPcx(const std::string& bytes, bool displayNow = true) {
        // The same name serves each load, so a later file replaces the earlier one.
        Write("pic.pcx", bytes);
        EXPECT_FALSE(Load("pic.pcx", displayNow)) << "no caller takes a PCX load for a picture";
    }
    // The picture's colour indices through the identifying colours, top row first; -1 for a
    // colour not in them.
    static std::vector<int> Indices() {
        const jpeg_test::Rgb rgb = Picture();
        std::vector<int> indices;
        for (std::size_t i = 0; i + 2 < rgb.data.size(); i += 3) {
            const int red = rgb.data[i];
            // Index 200 shows as (200, 55, 77). Plain black gives -1, not 0, because colour 0 is
            // (0, 255, 77); a missing palette therefore cannot pass for index 0.
            const bool identifying = rgb.data[i + 1] == 255 - red && rgb.data[i + 2] == 77;
            indices.push_back(identifying ? red : -1);
        }
        return indices;
    }
    // The middle of a 400 x 300 pane, which a centred picture covers.
    COLORREF PaneCentre() const { return Pixel(Shell.ViewPane, 200, 150); }
};

// A string of the given byte values. Zero bytes are kept, where a string made from a plain literal
// would end at the first one.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

TEST_F(PcxReaderTest, RunsAndSingleBytesGiveTheirPixelsAndTheColoursFollowTheData) {
    struct Case {
        std::string data;
        int width;
        std::vector<int> indices;
    };
    // A byte with both top bits set is a count in its low six bits, and the next byte is the
    // value: 0xC5, 0x07 is five sevens. Hence 200, which is 0xC8, has to be written as a run of
    // one, while 0x3F stands for itself.
    const Case cases[] = {
        {Bytes({0xC5, 0x07}), 5, {7, 7, 7, 7, 7}},
        {Bytes({0xC1, 0xC8}), 1, {200}},
        {Bytes({0x3F}), 1, {63}},
        {Bytes({0xC0, 0x09, 0x05}), 1, {5}},    // a run of none stores nothing
        {Bytes({0xC5, 0x07}), 3, {7, 7, 7}},    // the rest of the run is dropped
        {Bytes({0x01, 0xFF, 0x02}), 2, {1, 2}}, // 0xFF: 63 of the next byte
    };
    for (const Case& c : cases) {
        Layout layout;
        layout.width = c.width;
        // The trailing bytes show that the colour table is found straight after the pixel data and
        // not by counting back from the end of the file.
        LoadPcx(File(layout, c.data) + std::string(300, '\x55')); // anything may follow
        EXPECT_EQ(Indices(), c.indices) << c.width << " wide";
        EXPECT_EQ(LoadFailure(), "");
    }
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(PcxReaderTest, ARunGoesOnAcrossTheEndOfARow) {
    Layout layout;
    layout.width = 4;
    layout.height = 2;
    // Six nines fill the first row of four and the first two pixels of the second; the two threes
    // complete it.
    LoadPcx(File(layout, Bytes({0xC6, 0x09, 0xC2, 0x03})));
    EXPECT_EQ(Indices(), (std::vector<int>{9, 9, 9, 9, 9, 9, 3, 3}));
}

TEST_F(PcxReaderTest, APaddedLineShowsThePictureWidthWithoutItsPadding) {
    Layout layout;
    layout.width = 101;
    layout.height = 2;
    layout.bytesPerLine = 102;
    std::vector<std::uint8_t> lines(101, 1);
    // 0xBB lies below 0xC0, so Encode writes it as a single byte. If it leaked into the picture it
    // would show as index 187.
    lines.push_back(0xBB); // padding
    lines.insert(lines.end(), 101, 2);
    lines.push_back(0xBB);
    LoadPcx(File(layout, Encode(lines)));
    EXPECT_EQ(Surface.header.biWidth, 101);
    // The surface pads rows to a multiple of 4 by its own rule, 101 + 3 = 104, whatever the file's
    // 102 bytes a line.
    EXPECT_EQ(Surface.rowPad, 3) << "rows of 104 bytes";
    std::vector<int> expected(101, 1);
    expected.insert(expected.end(), 101, 2);
    EXPECT_EQ(Indices(), expected);
}

TEST_F(PcxReaderTest, EachLayoutOfPlanesShowsItsColours) {
    std::vector<std::uint8_t> header;
    for (int i = 0; i < 16; ++i)
        header.insert(header.end(), {static_cast<std::uint8_t>(16 * i), 0x11, 0x22});
    const std::vector<int> indices = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    struct Case {
        int bits, planes;
    };
    // Bits times planes gives the depth of an index, so these cover 2, 4, 8 and 16 colours, with 4
    // and 16 reached both by planes and by packed bits.
    for (const Case c : {Case{1, 1}, Case{1, 2}, Case{1, 3}, Case{1, 4}, Case{2, 1}, Case{4, 1}}) {
        Layout layout;
        layout.width = 16;
        layout.bits = c.bits;
        layout.planes = c.planes;
        layout.headerColours = header;
        std::vector<int> shown = indices;
        // Keeps the indices within the depth: with three planes of one bit the mask is 7, and 9
        // becomes 1.
        for (int& i : shown)
            i &= (1 << (c.bits * c.planes)) - 1;
        // No table follows the data, so the colours can only come from the header and its absence
        // must not count as a failure.
        LoadPcx(Header(layout) + Encode(PackLine(layout, shown)));
        std::vector<std::uint8_t> expected;
        for (int i : shown) {
            // With two colours the header's table is not used, though it is filled here too.
            if (c.bits * c.planes == 1)
                expected.insert(expected.end(), 3, i ? 255 : 0); // black and white
            else
                expected.insert(expected.end(), header.begin() + 3 * i, header.begin() + 3 * i + 3);
        }
        EXPECT_EQ(Picture(), (jpeg_test::Rgb{16, 1, expected}))
            << c.planes << " planes of " << c.bits << " bits";
        EXPECT_EQ(LoadFailure(), "");
    }
}

TEST_F(PcxReaderTest, ThreePlanesOfEightBitsAreRedGreenAndBlue) {
    Layout layout;
    layout.width = 3;
    layout.height = 2;
    layout.planes = 3;
    // One byte more than the width, so each plane's part of a line ends in a padding byte and a
    // full line takes 3 x 4 = 12 bytes.
    layout.bytesPerLine = 4;
    const std::vector<std::uint8_t> lines = {
        10,  11,  12,  0, 20,  21,  22,  0, 30,  31,  32,  0, // red, green, blue of row 0
        200, 201, 202, 0, 210, 211, 212, 0, 220, 221, 222, 0,
    };
    LoadPcx(Header(layout) + Encode(lines));
    EXPECT_EQ(Surface.header.biBitCount, 24);
    // A pixel takes the byte at its own place in each plane: the first is 10, 20, 30.
    EXPECT_EQ(Picture(), (jpeg_test::Rgb{3,
                                         2,
                                         {10, 20, 30, 11, 21, 31, 12, 22, 32, 200, 210, 220, 201,
                                          211, 221, 202, 212, 222}}));
}

// Loaded for a picture window, a slideshow or a thumbnail, a PCX file is still drawn into the
// view pane: framed and centred.
TEST_F(PcxReaderTest, APictureLoadedForAnotherWindowIsDrawnInTheViewPaneToo) {
    Layout layout;
    layout.width = 200;
    layout.height = 100;
    LoadPcx(File(layout, Encode(std::vector<std::uint8_t>(200 * 100, 40))), false);
    const COLORREF colour = RGB(40, 215, 77);
    // Centred in 400 x 300, the picture starts at (400 - 200) / 2 = 100 across and (300 - 100) / 2
    // = 100 down, and ends at 299, 199. The frame lies one pixel outside it, black at the top left
    // and white at the bottom right.
    EXPECT_EQ(Pixel(Shell.ViewPane, 100, 100), colour);
    EXPECT_EQ(Pixel(Shell.ViewPane, 299, 199), colour);
    EXPECT_EQ(Pixel(Shell.ViewPane, 99, 99), kBlack);
    EXPECT_EQ(Pixel(Shell.ViewPane, 300, 200), kWhite);
    EXPECT_EQ(Pixel(Shell.ViewPane, 50, 50), kLightGrey);
}

TEST_F(PcxReaderTest, AFileThatIsNotRunLengthEncodedShowsTheBoxAndTheGreyPane) {
    // As large as the pane, so its centre tells whether the picture or the grey is showing.
    Layout good;
    good.width = 400;
    good.height = 300;
    const std::string goodFile = File(good, Encode(std::vector<std::uint8_t>(400 * 300, 9)));
    for (int encoding : {0, 2}) {
        LoadPcx(goodFile);
        ASSERT_EQ(PaneCentre(), RGB(9, 246, 77));
        Layout plain = good;
        plain.encoding = encoding;
        // Nines encode to themselves, so these bytes equal the good file's except for the header's
        // encoding byte, which alone causes the refusal.
        LoadPcx(File(plain, std::string(400 * 300, '\x09')));
        // Boxes add up over the loop: one after encoding 0, two after encoding 2.
        ASSERT_EQ(boxes.Shown().size(), encoding ? 2u : 1u) << "encoding " << encoding;
        const testdrv::ShownBox& box = boxes.Shown().back();
        EXPECT_EQ(box.text, "Image not compressed!");
        EXPECT_EQ(box.caption, "ERROR!");
        EXPECT_EQ(box.type, MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
        EXPECT_EQ(PaneCentre(), kLightGrey);
        EXPECT_EQ(Picture().width, 0) << "the earlier picture is gone";
        EXPECT_EQ(LoadFailure(), "the PCX picture is not run-length encoded");
    }
    LoadPcx(goodFile);
    EXPECT_EQ(PaneCentre(), RGB(9, 246, 77)) << "the program goes on loading pictures";
    EXPECT_TRUE(IsWindow(Shell.MainWindow));
}

// The end of the file stops the decoding: what was not reached stays as the fresh bitmap
// holds it (colour index 0, black colours), and the load says why.
TEST_F(PcxReaderTest, TheEndOfTheFileStopsTheDecodingWhereItIs) {
    Layout eight;
    eight.width = 4;
    eight.height = 2;
    // Six data bytes: a run of four fives for the first row, then 6, 7, 8 and 9 for the second.
    // The cuts below count from the 128-byte header.
    const std::string whole = File(eight, Bytes({0xC4, 0x05, 0x06, 0x07, 0x08, 0x09}));
    Layout sixteen = eight;
    sixteen.bits = 4;
    // Counting up from 1 makes colour 0 (1, 2, 3) and colour 1 (4, 5, 6), so a pixel never decoded
    // still differs from black.
    sixteen.headerColours.assign(48, 0);
    for (int i = 0; i < 48; ++i)
        sixteen.headerColours[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::uint8_t> rgb; // two rows of four pixels
        const char* reason;
    };
    // The colour table comes after the pixels, so a file cut in its pixels shows black even where
    // indices were already stored.
    const std::vector<std::uint8_t> black(3 * 8, 0);
    // The cut keeps the marker, colours 0 to 5 and the red of colour 6. The first row, all index
    // 5, has its full colour; the second begins with (6, 0, 0), and 7, 8 and 9 stay black.
    std::vector<std::uint8_t> firstColours(3 * 8, 0);
    for (int x = 0; x < 4; ++x)
        std::copy_n(IdentifyingColour(5).begin(), 3, firstColours.begin() + 3 * x);
    firstColours[12] = 6; // colour 6 cut after its red
    // Two pixels share a byte: the two zero bytes fill the first row with colour 0, and 0x10 gives
    // colours 1 and 0 before the file ends.
    std::vector<std::uint8_t> sixteenRows = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
    for (int x = 0; x < 4; ++x)
        sixteenRows.insert(sixteenRows.end(), {1, 2, 3}); // colour 0 where nothing was decoded
    sixteenRows[12] = 4;
    sixteenRows[13] = 5;
    sixteenRows[14] = 6;
    const Case cases[] = {
        {"inside the pixel data", whole.substr(0, 128 + 3), black,
         "the file ends inside its PCX pixel data"},
        {"between a run's count and its value", whole.substr(0, 128 + 1), black,
         "the file ends inside its PCX pixel data"},
        {"right after the header", whole.substr(0, 128), black,
         "the file ends inside its PCX pixel data"},
        {"inside the colour table", whole.substr(0, 128 + 6 + 1 + 3 * 6 + 1), firstColours,
         "the file ends inside its PCX colour table"},
        {"inside the 16-colour pixel data", Header(sixteen) + Bytes({0xC2, 0x00, 0x10}),
         sixteenRows, "the file ends inside its PCX pixel data"},
    };
    for (const Case& c : cases) {
        LoadPcx(c.bytes);
        EXPECT_EQ(Picture(), (jpeg_test::Rgb{4, 2, c.rgb})) << c.what;
        EXPECT_EQ(LoadFailure(), c.reason) << c.what;
    }
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(PcxReaderTest, AHeaderThatCannotBeShownLeavesTheGreyPaneAndItsReason) {
    struct Case {
        Layout layout;
        const char* reason;
    };
    // Makes each case from an 8 x 4 layout with one thing wrong, so the reason given can be traced
    // to that change.
    auto with = [](auto change) {
        Layout l;
        l.width = 8;
        l.height = 4;
        change(l);
        return l;
    };
    // The header stores corners as signed 16-bit words, so a width of 65536 needs xmin -32768 and
    // xmax 32767. Its line length is then set by hand, because 65536 would be stored as 0. With
    // one bit a pixel a line needs only 8192 bytes, so that case passes the line check and fails
    // on the surface's limit instead.
    const Case cases[] = {
        {with([](Layout& l) { l.width = 0; }), "the PCX picture has no pixels (0 x 4)"},
        {with([](Layout& l) { l.height = -3; }), "the PCX picture has no pixels (8 x -3)"},
        {with([](Layout& l) {
             l.ymin = 32767;
             l.height = -65534; // ymax -32768
         }),
         "the PCX picture has no pixels (8 x -65534)"},
        {with([](Layout& l) {
             l.xmin = -32768;
             l.width = 65536;
             l.bytesPerLine = 32767;
         }),
         "the PCX picture's lines of 32767 bytes cannot hold its 65536 pixels"},
        {with([](Layout& l) {
             l.xmin = -32768;
             l.width = 65536;
             l.bits = 1;
         }),
         "the picture's 65536 x 4 pixels are more than the display surface holds"},
        {with([](Layout& l) {
             l.width = 32767;
             l.height = 32767;
             l.planes = 3;
         }),
         "the picture's 32767 x 32767 pixels are more than the display surface holds"},
        {with([](Layout& l) { l.bytesPerLine = -2; }),
         "the PCX picture's lines of -2 bytes cannot hold its 8 pixels"},
        {with([](Layout& l) { l.bytesPerLine = 7; }),
         "the PCX picture's lines of 7 bytes cannot hold its 8 pixels"},
        {with([](Layout& l) { l.planes = 2; }),
         "a PCX picture of 2 planes of 8 bits, which the program does not show"},
        {with([](Layout& l) { l.bits = 16; }),
         "a PCX picture of 1 planes of 16 bits, which the program does not show"},
    };
    for (const Case& c : cases) {
        // A thousand bytes are more than 8 x 4 pixels need, so those cases cannot fail for want of
        // data.
        LoadPcx(File(c.layout, std::string(1000, '\x01')));
        EXPECT_EQ(Picture().width, 0) << c.reason;
        EXPECT_EQ(PaneCentre(), kLightGrey) << c.reason;
        EXPECT_EQ(LoadFailure(), c.reason);
    }
    LoadPcx(Header(Layout{}).substr(0, 60));
    EXPECT_EQ(LoadFailure(), "the file ends inside its PCX header");
    EXPECT_EQ(PaneCentre(), kLightGrey);
    // A good picture goes in first, so that the grey pane and the empty picture checked at the end
    // must come from the failed load.
    Layout whole;
    whole.width = 400;
    whole.height = 300;
    LoadPcx(File(whole, Encode(std::vector<std::uint8_t>(400 * 300, 1))));
    ASSERT_EQ(PaneCentre(), RGB(1, 254, 77));
    // The loader is called directly below, since LoadPcx would write the file first; clearing the
    // reason ties the next one to that call.
    ForgetLoadFailure();
    LoaderOf(KindPcx)->load("gone.pcx", false); // removed between its identification and its read
    EXPECT_EQ(LoadFailure(), "the file cannot be opened");
    EXPECT_EQ(Picture().width, 0);
    EXPECT_EQ(PaneCentre(), kLightGrey);
    EXPECT_TRUE(BoxTexts().empty());
}

} // namespace
