// The Targa reader: every pixel kind, run-length packets, both row orders, the colour map and
// the file's ends, judged by the exact samples the conversion hands to the compressor; the
// errors each give their one message.
#include "catalog/file_kind.h"
#include "tests/decode/conversion_fixture.h"

#include <string>
#include <vector>

namespace {

using conversion_test::Bytes;
using conversion_test::Decoding;
using conversion_test::FrameSize;
using conversion_test::Grey;
using conversion_test::Refusal;
using conversion_test::Rgb;

// Descriptor bit that puts the file's first row at the top of the picture. It is the default
// below, so a test of bottom-up order has to set the descriptor to 0.
constexpr std::uint8_t kTopDown = 0x20;

// A Targa file, header field by field.
struct TargaFile {
    // The defaults describe a valid one-pixel, uncompressed 24-bit file, so a test names only what
    // it changes. Designated initialisers must follow the order of declaration, which is why data
    // comes before id and the map here although Bytes writes it last.
    int type = 2;
    int width = 1;
    int height = 1;
    int bits = 24;
    int descriptor = kTopDown;
    std::string data = {};
    std::string id = {};
    int mapType = 0;
    int mapFirst = 0;
    int mapLength = 0;
    int mapBits = 0;
    std::string map = {};

    // Writes the 18-byte header, then the identifier, the map and the pixel data. Nothing is
    // checked or made consistent: only the identifier's length is derived, and the map and data
    // may be shorter or longer than the header says, which the tests of damaged files rely on.
    // Inside this struct the name Bytes means this method and hides the free function that turns a
    // list of numbers into a string.
    std::string Bytes() const {
        std::string b;
        const auto u8 = [&b](int v) { b.push_back(static_cast<char>(v)); };
        // Low byte first: a width of 65500, 0xFFDC, is written as 0xDC, 0xFF. Values from 0 to
        // 65535 survive, so the height of 37969 used below is kept.
        const auto u16 = [&u8](int v) { u8(v & 0xFF), u8(v >> 8 & 0xFF); };
        u8(static_cast<int>(id.size())), u8(mapType), u8(type);
        u16(mapFirst), u16(mapLength), u8(mapBits);
        // The first two zeros are the picture's origin, which no test varies.
        u16(0), u16(0), u16(width), u16(height), u8(bits), u8(descriptor);
        return b + id + map + data;
    }
};

class TargaReader : public ConversionTest {};

// A colour-mapped file of one row, with a map of two entries.
std::string Mapped(int type, int width, const std::string& indices) {
    // Entry 0 is stored as blue 0x10, green 0x20, red 0x30 and so shows as 0x30, 0x20, 0x10; entry
    // 1 shows as 0x60, 0x50, 0x40. The type is 1 for plain indices or 9 for run-length ones.
    return TargaFile{.type = type,
                     .width = width,
                     .bits = 8,
                     .data = indices,
                     .mapType = 1,
                     .mapLength = 2,
                     .mapBits = 24,
                     .map = Bytes({0x10, 0x20, 0x30, 0x40, 0x50, 0x60})}
        .Bytes();
}

TEST_F(TargaReader, EachKindOfPixelGivesItsSamples) {
    // Five-bit values are scaled by 255 / 31 and rounded: 0x4210 holds 16 in each channel, which
    // gives 132, and 0x0021 holds 1 in green and blue, which gives 8. In a packet byte the top bit
    // marks a run and the low seven bits hold the count less one, so 0x83 repeats one pixel four
    // times and 0x02 announces three separate pixels. The map in the true-colour file has to be
    // skipped by its declared length even though its map type is 0. The last case keeps both
    // declared rows, though its data ends in the first.
    const Decoding cases[] = {
        {"16-bit: five bits a channel, the top bit ignored",
         TargaFile{.width = 3, .bits = 16, .data = Bytes({0xFF, 0x7F, 0x10, 0x42, 0xFF, 0xFF})}
             .Bytes(),
         Rgb(3, 1, {255, 255, 255, 132, 132, 132, 255, 255, 255})},
        {"15 bits per pixel are read as 16",
         TargaFile{.width = 2, .bits = 15, .data = Bytes({0x00, 0x7C, 0x21, 0x00})}.Bytes(),
         Rgb(2, 1, {255, 0, 0, 0, 8, 8})},
        {"24-bit: blue, green, red", TargaFile{.data = Bytes({1, 2, 3})}.Bytes(),
         Rgb(1, 1, {3, 2, 1})},
        {"32-bit: the fourth byte ignored",
         TargaFile{.width = 2, .bits = 32, .data = Bytes({1, 2, 3, 4, 5, 6, 7, 8})}.Bytes(),
         Rgb(2, 1, {3, 2, 1, 7, 6, 5})},
        {"bottom-up: the file's last row is the top row",
         TargaFile{.height = 2, .descriptor = 0, .data = Bytes({1, 2, 3, 4, 5, 6})}.Bytes(),
         Rgb(1, 2, {6, 5, 4, 3, 2, 1})},
        {"grey",
         TargaFile{.type = 3, .width = 3, .bits = 8, .data = Bytes({0, 0x80, 0xFF})}.Bytes(),
         Grey(3, 1, {0, 0x80, 0xFF})},
        {"colour-mapped: entries of blue, green, red; indices past the map show its last entry",
         Mapped(1, 3, Bytes({0, 1, 9})),
         Rgb(3, 1, {0x30, 0x20, 0x10, 0x60, 0x50, 0x40, 0x60, 0x50, 0x40})},
        {"a map in a true-colour file is read past",
         TargaFile{.data = Bytes({1, 2, 3}), .mapLength = 1, .mapBits = 24, .map = "xyz"}.Bytes(),
         Rgb(1, 1, {3, 2, 1})},
        {"the identifier is skipped", TargaFile{.data = Bytes({1, 2, 3}), .id = "name"}.Bytes(),
         Rgb(1, 1, {3, 2, 1})},
        {"run-length 0x83 and one pixel: four equal pixels",
         TargaFile{.type = 10, .width = 4, .data = Bytes({0x83, 1, 2, 3})}.Bytes(),
         Rgb(4, 1, {3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1})},
        {"run-length 0x02 and three pixels: those three",
         TargaFile{.type = 10, .width = 3, .data = Bytes({0x02, 1, 2, 3, 4, 5, 6, 7, 8, 9})}
             .Bytes(),
         Rgb(3, 1, {3, 2, 1, 6, 5, 4, 9, 8, 7})},
        {"packets run on across row ends, in a bottom-up picture too",
         TargaFile{.type = 10,
                   .width = 3,
                   .height = 2,
                   .descriptor = 0,
                   .data = Bytes({0x81, 1, 2, 3, 0x03, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})}
             .Bytes(),
         Rgb(3, 2, {9, 8, 7, 12, 11, 10, 15, 14, 13, 3, 2, 1, 3, 2, 1, 6, 5, 4})},
        {"run-length grey",
         TargaFile{.type = 11, .width = 3, .bits = 8, .data = Bytes({0x82, 7})}.Bytes(),
         Grey(3, 1, {7, 7, 7})},
        {"run-length mapped", Mapped(9, 2, Bytes({0x01, 1, 0})),
         Rgb(2, 1, {0x60, 0x50, 0x40, 0x30, 0x20, 0x10})},
        {"plain data cut short: the missing bytes read as 255",
         TargaFile{.width = 2, .height = 2, .data = Bytes({1, 2, 3, 4})}.Bytes(),
         Rgb(2, 2, {3, 2, 1, 255, 255, 4, 255, 255, 255, 255, 255, 255})},
    };
    ExpectConverted(cases, "pic.tga", KindTarga);
}

// Samples of a width x height picture: the given ones first, the rest 255.
std::vector<std::uint8_t> Filled(int width, int height, std::vector<std::uint8_t> first) {
    // Pads a short list of samples to the full picture, because missing file bytes count as 255.
    // The list must not be longer than the picture, or resize would cut it. The cast comes first
    // so that the product is computed as std::size_t.
    first.resize(static_cast<std::size_t>(width) * height * 3, 255);
    return first;
}

// A header that declares far more than its file holds is converted only up to the row its
// data ends in, so that what the conversion costs follows the file.
TEST_F(TargaReader, AHeaderThatDeclaresMoreThanTheFileHoldsGivesOnlyTheRowsItsDataReaches) {
    // One full row of 1800 file bytes. Taking them modulo 250 keeps them below 255, so no byte of
    // this row can be mistaken for the filler of missing data.
    std::string bottomRow;
    for (int i = 0; i < 600 * 3; ++i)
        bottomRow.push_back(static_cast<char>(i % 250));
    // The expected picture starts with the unfinished row: the file is bottom-up, so its second
    // row lies above its first. The three bytes appended to bottomRow below are 7, 8, 9 in octal
    // escapes and show as 9, 8, 7, followed by filler.
    std::vector<std::uint8_t> twoRows = Filled(600, 1, {9, 8, 7});
    // Counting k down turns each blue, green, red triple of bottomRow into red, green, blue.
    for (int x = 0; x < 600; ++x)
        for (int k = 2; k >= 0; --k)
            twoRows.push_back(static_cast<std::uint8_t>((3 * x + k) % 250));
    // In the first case 11 bytes make five whole red pixels, 0x7C00, and half of a sixth. Its
    // missing high byte reads as 255, giving 0xFF00: red 31, green 24, blue 0, or 255, 197, 0
    // after scaling. In each case the height that comes out is the number of rows the data
    // touches, not the declared one.
    const Decoding cases[] = {
        {"29 bytes declaring 7432 x 37969 at 16 bits",
         TargaFile{.width = 7432,
                   .height = 37969,
                   .bits = 16,
                   .descriptor = 0,
                   .data = Bytes({0, 0x7C, 0, 0x7C, 0, 0x7C, 0, 0x7C, 0, 0x7C, 0})}
             .Bytes(),
         Rgb(7432, 1,
             Filled(7432, 1,
                    {255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 197, 0}))},
        {"27 bytes declaring 65500 x 5400 at 24 bits",
         TargaFile{.width = 65500, .height = 5400, .data = Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9})}
             .Bytes(),
         Rgb(65500, 1, Filled(65500, 1, {3, 2, 1, 6, 5, 4, 9, 8, 7}))},
        {"bottom-up: the rows it holds are the picture's bottom rows",
         TargaFile{.width = 600, .height = 1000, .descriptor = 0, .data = bottomRow + "\7\10\11"}
             .Bytes(),
         Rgb(600, 2, twoRows)},
    };
    ExpectConverted(cases, "pic.tga", KindTarga);
}

// Run-length data ends with its message; the picture has no more rows than its packets could
// give, each of its bytes 128 pixels at most.
TEST_F(TargaReader, ARunLengthFileThatEndsEarlyGivesNoMoreRowsThanItsPacketsCan) {
    TargaFile file{.type = 10, .width = 6000, .height = 20000};
    // Each packet takes four bytes: 0xFF for a run of 128, then blue, green and red. In all 1500 *
    // 128 = 192000 pixels, exactly 32 rows of 6000, so the data ends just where row 33 would
    // begin.
    for (int packet = 0; packet < 1500; ++packet) // 128 pixels each: 32 rows
        file.data += Bytes({0xFF, packet % 256, packet / 7 % 256, 255 - packet % 256});
    // The conversion still succeeds here: the message about the early end and a usable picture go
    // together, unlike in the refusals further down.
    EXPECT_TRUE(Convert("runs.tga", file.Bytes(), KindTarga));
    EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{"Premature end of input file"});
    EXPECT_EQ(FrameSize(TempJpeg()), std::make_pair(6000, 33))
        << "the 32 rows the packets give, and the one they end in";
}

// The box keeps the reader's message; the load's reason says what was found.
TEST_F(TargaReader, AFileItCannotReadGivesOneMessageAndNoPicture) {
    const char* unsupported = "The Targa file is of a kind this program does not read";
    const char* badMap = "The Targa file's colour map is not one this program reads";
    const char* ended = "Premature end of input file";
    const std::string map(6, '\0');
    // A cursor file: its directory of one 32 x 32 entry, the image right after it.
    const std::string cursor =
        Bytes({0, 0, 2, 0, 1, 0, 32, 32, 0, 0, 5, 0, 7, 0, 0x30, 1, 0, 0, 22, 0, 0, 0}) +
        std::string(40, '\0');
    // Each case spoils one aspect of a file, so that the reason can be tied to it. The cursor file
    // would pass as a Targa header of type 2, 7 wide and 304 high with 0 bits per pixel, yet the
    // reason must name the cursor rather than the pixel size. The cut files stop inside a part: 17
    // of 18 header bytes, 2 of 4 identifier bytes, 4 of 6 map bytes. In the last case the single
    // packet covers one of two pixels, so the end comes before the first row is full.
    const Refusal cases[] = {
        {"colour map type 2", TargaFile{.mapType = 2}.Bytes(), unsupported,
         "a Targa file of colour map type 2, which this program does not read"},
        {"12 bits per pixel", TargaFile{.bits = 12}.Bytes(), unsupported,
         "a Targa file of 12 bits per pixel, which this program does not read"},
        {"40 bits per pixel", TargaFile{.bits = 40}.Bytes(), unsupported,
         "a Targa file of 40 bits per pixel, which this program does not read"},
        {"interlaced", TargaFile{.descriptor = 0x40}.Bytes(), unsupported,
         "an interlaced Targa file, which this program does not read"},
        {"image type 4", TargaFile{.type = 4}.Bytes(), unsupported,
         "a Targa file of image type 4, which this program does not read"},
        {"true colour of 8 bits", TargaFile{.bits = 8}.Bytes(), unsupported,
         "a true-colour Targa file of 8 bits per pixel, which this program does not read"},
        {"grey of 16 bits", TargaFile{.type = 3, .bits = 16}.Bytes(), unsupported,
         "a grey Targa file of 16 bits per pixel, which this program does not read"},
        {"mapped with 16-bit indices",
         TargaFile{.type = 1, .bits = 16, .mapType = 1, .mapLength = 2, .mapBits = 24, .map = map}
             .Bytes(),
         unsupported,
         "a colour-mapped Targa file of 16 bits per pixel, which this program does not read"},
        {"mapped without a map", TargaFile{.type = 1, .bits = 8, .mapType = 1}.Bytes(), unsupported,
         "a colour-mapped Targa file without a colour map, which this program does not read"},
        {"mapped with colour map type 0",
         TargaFile{.type = 1, .bits = 8, .mapLength = 2, .mapBits = 24, .map = map}.Bytes(),
         unsupported,
         "a colour-mapped Targa file without a colour map, which this program does not read"},
        {"width 0", TargaFile{.width = 0}.Bytes(), unsupported, "a Targa picture of width 0"},
        {"height 0", TargaFile{.height = 0}.Bytes(), unsupported, "a Targa picture of height 0"},
        {"a cursor file", cursor, unsupported, "a cursor file, which this program does not read"},
        {"a map of 257 entries", TargaFile{.mapType = 1, .mapLength = 257, .mapBits = 24}.Bytes(),
         badMap, "a Targa colour map of 257 entries, which this program does not read"},
        {"a map from index 1",
         TargaFile{.mapType = 1, .mapFirst = 1, .mapLength = 2, .mapBits = 24}.Bytes(), badMap,
         "a Targa colour map starting at entry 1, which this program does not read"},
        {"a map of 16-bit entries", TargaFile{.mapType = 1, .mapLength = 2, .mapBits = 16}.Bytes(),
         badMap, "a Targa colour map of 16-bit entries, which this program does not read"},
        {"a header of 17 bytes", TargaFile{}.Bytes().substr(0, 17), ended, ended},
        {"an identifier cut short", TargaFile{.id = "name"}.Bytes().substr(0, 20), ended},
        {"a colour map cut short",
         TargaFile{.mapLength = 2, .mapBits = 24, .map = map}.Bytes().substr(0, 22), ended},
        {"no packet byte where one is due",
         TargaFile{.type = 10, .width = 2, .data = Bytes({0x00, 1, 2, 3})}.Bytes(), ended},
    };
    ExpectRefused(cases, "pic.tga", KindTarga);
}

// Through the load dispatcher, as the picture window loads a kind-8 file.
TEST_F(TargaReader, TopDownAndBottomUpFilesShowTheSamePicture) {
    TargaFile topDown{.width = 3, .height = 2};
    // Eighteen bytes make two rows of 9; the largest value, 17 * 14 = 238, still fits in a byte,
    // so all samples differ.
    for (int i = 0; i < 18; ++i)
        topDown.data.push_back(static_cast<char>(i * 14));
    TargaFile bottomUp = topDown;
    bottomUp.descriptor = 0;
    // Swapping the two 9-byte rows while clearing the descriptor bit describes the same picture in
    // the other row order.
    bottomUp.data = topDown.data.substr(9) + topDown.data.substr(0, 9);
    Write("top.tga", topDown.Bytes());
    Write("bottom.tga", bottomUp.Bytes());
    EXPECT_FALSE(Load("top.tga", false)) << "no thumbnail is made of a converted picture";
    // Kept before the second load, because Picture is asked again afterwards for the bottom-up
    // file.
    const jpeg_test::Rgb top = Picture();
    Load("bottom.tga", false);
    EXPECT_EQ(Picture(), top);
    std::vector<std::uint8_t> rgb;
    // Rebuilds the expected samples independently of the file strings, red first: pixel 0 is 28,
    // 14, 0. Without this check two equally wrong pictures would pass the comparison above.
    for (int pixel = 0; pixel < 6; ++pixel)
        for (int k = 2; k >= 0; --k)
            rgb.push_back(static_cast<std::uint8_t>((3 * pixel + k) * 14));
    EXPECT_EQ(top, Decoded(Rgb(3, 2, rgb)));
}

TEST_F(TargaReader, ACutShortFileShowsItsPictureWithoutAMessage) {
    // The picture needs 48 bytes and gets 20: six whole pixels and two bytes of the seventh. Plain
    // data cut short has to load silently, while run-length data that ends early gives a message.
    Write("cut.tga", TargaFile{.width = 4, .height = 4, .data = std::string(20, '\x40')}.Bytes());
    Load("cut.tga", true);
    // The checks below must judge the finished picture, so the decode has to end first.
    WaitForDecode();
    EXPECT_TRUE(BoxTexts().empty());
    std::vector<std::uint8_t> samples(48, 0xFF);
    // Filling by position leaves the seventh pixel as red 0x40, green 0x40, blue 0xFF. The file
    // stores blue first, so it is red that is missing, and the swap moves the 0xFF there.
    std::fill(samples.begin(), samples.begin() + 20, 0x40);
    std::swap(samples[18], samples[20]); // the seventh pixel's bytes are 0x40, 0x40, 0xFF
    EXPECT_EQ(Picture(), Decoded(Rgb(4, 4, samples)));
}

} // namespace
