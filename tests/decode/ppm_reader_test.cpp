// The PPM/PGM reader: text and raw samples, one and two bytes, the rescaling to 0 ... 255,
// comments and white space in the header, and the errors with their one message each.
#include "catalog/file_kind.h"
#include "decode/load_failure.h"
#include "tests/decode/conversion_fixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using conversion_test::Bytes;
using conversion_test::Decoding;
using conversion_test::FrameSize;
using conversion_test::Grey;
using conversion_test::Refusal;
using conversion_test::Rgb;

class PpmReader : public ConversionTest {};

TEST_F(PpmReader, EachFormatGivesItsSamplesScaledTo255) {
    // A sample becomes sample * 255 / maximum, rounded to the nearest: with a maximum of 1000, 500
    // (0x01F4) gives 127.5 and so 128, and 1 gives 0.255 and so 0. The last three cases hold
    // samples above the maximum to 255, even one of twenty digits, which no 64-bit integer can
    // hold.
    const Decoding cases[] = {
        {"P6 of maximum 255: the bytes themselves",
         "P6\n2 1\n255\n" + Bytes({0, 1, 2, 253, 254, 255}), Rgb(2, 1, {0, 1, 2, 253, 254, 255})},
        {"P6 of maximum 15: 15 gives 255, 1 gives 17", "P6 1 1 15\n" + Bytes({15, 1, 0}),
         Rgb(1, 1, {255, 17, 0})},
        {"P5 of maximum 1000: two bytes, most significant first",
         "P5 3 1 1000\n" + Bytes({0x03, 0xE8, 0x01, 0xF4, 0x00, 0x01}), Grey(3, 1, {255, 128, 0})},
        {"P6 of maximum 65535", "P6 1 1 65535\n" + Bytes({0xFF, 0xFF, 0x80, 0x00, 0x00, 0x80}),
         Rgb(1, 1, {255, 128, 0})},
        {"P3 with a comment between the height and the maximum",
         "P3\n2 1\n# made by hand\n255\n1 2 3  4 5 6\n", Rgb(2, 1, {1, 2, 3, 4, 5, 6})},
        {"P2 of maximum 65535", "P2 2 1 65535 65535 32768", Grey(2, 1, {255, 128})},
        {"tabs, carriage returns and comments anywhere in the white space",
         "P2#c\n\t2\r\n1#c\n#c\n 9\t0 9#c", Grey(2, 1, {0, 255})},
        {"samples above the maximum show as the maximum", "P5 2 1 15\n" + Bytes({16, 200}),
         Grey(2, 1, {255, 255})},
        {"a text sample too long for any number", "P2 1 1 10 99999999999999999999",
         Grey(1, 1, {255})},
        {"two-byte samples above the maximum", "P5 1 1 1000\n" + Bytes({0xFF, 0xFF}),
         Grey(1, 1, {255})},
    };
    // Grey and colour, text and raw all go in under one file name and kind, so only the data's own
    // first characters can tell the formats apart.
    ExpectConverted(cases, "pic.ppm", KindPpm);
}

TEST_F(PpmReader, AFileItCannotReadGivesOneMessageAndNoPicture) {
    // Width and height start at 1 and the maximum runs from 1 to 65535. The format is judged
    // before the rest of the header: "P4 1 1" has no maximum, yet gets this text and not the one
    // for an ended file.
    const char* notPpm =
        "Not a PPM or PGM file, or its width, height or maximum value is out of range";
    // A minus sign falls here too: -1 is refused for its character, not for its value.
    const char* badCharacter = "The PPM file holds a character that is not part of a number";
    const char* ended = "Premature end of input file";
    const Refusal cases[] = {
        {"width 0", "P6 0 1 255\n", notPpm},
        {"height 0", "P6 1 0 255\n", notPpm},
        {"maximum 0", "P5 1 1 0\n", notPpm},
        {"maximum 65536", "P5 1 1 65536\n", notPpm},
        {"format P4", "P4 1 1\n", notPpm},
        {"format P7", "P7 1 1 255\n", notPpm},
        {"not starting with P", "Q6 1 1 255\n", notPpm},
        {"a letter in the height", "P6 1 x 255\n", badCharacter},
        {"a minus sign", "P6 -1 1 255\n", badCharacter},
        {"a letter among the samples", "P2 2 1 255 1 x", badCharacter},
        {"the header ends", "P6 1 1", ended},
        {"a raw row cut short", "P6 2 1 255\n" + Bytes({1, 2, 3}), ended},
        {"the text samples end", "P3 1 1 255 1 2", ended},
    };
    ExpectRefused(cases, "pic.ppm", KindPpm);
}

// A file that ends long before its header's picture is converted only up to the row it ends
// in, with its one message: a raw pixel takes its bytes, a text one at least two a sample.
TEST_F(PpmReader, AHeaderThatDeclaresMoreThanTheFileHoldsGivesOnlyTheRowsItsDataReaches) {
    std::string raw = "P6 6000 20000 255\n";
    // A row takes 6000 * 3 = 18000 bytes, so these 576005 bytes fill 32 of the 20000 declared rows
    // and put 5 bytes into the 33rd.
    for (int i = 0; i < 6000 * 3 * 32 + 5; ++i)
        raw.push_back(static_cast<char>(i * 7 % 251));
    std::string text = "P2 2000 20000 9\n";
    // One digit and a space per sample: the 80000 samples fill exactly 40 rows of 2000, and the
    // expected height is still 41, one more than the complete rows.
    for (int i = 0; i < 2000 * 40; ++i)
        text += std::to_string(i * 7 % 10) + " ";
    const struct {
        const char* what;
        std::string bytes;
        std::pair<int, int> size;
    } cases[] = {
        {"raw: 32 rows and 5 bytes", raw, {6000, 33}},
        {"text: 40 rows of one-digit samples", text, {2000, 41}},
    };
    for (const auto& c : cases) {
        ForgetLoadFailure(); // as each load does
        // A picture cut short still counts as converted, unlike the refused files above, though it
        // has its message.
        EXPECT_TRUE(Convert("pic.ppm", c.bytes, KindPpm)) << c.what;
        EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{"Premature end of input file"}) << c.what;
        EXPECT_EQ(FrameSize(TempJpeg()), c.size) << c.what;
    }
}

TEST_F(PpmReader, AGreyFileShowsGreyThroughTheLoadDispatcher) {
    Write("pic.pgm", "P5 2 2 255\n" + Bytes({0, 85, 170, 255}));
    Load("pic.pgm", true);
    // The surface is compared only once the decode has ended, or it could still be incomplete.
    WaitForDecode();
    EXPECT_EQ(Picture(), Decoded(Grey(2, 2, {0, 85, 170, 255})));
    EXPECT_TRUE(BoxTexts().empty());
}

} // namespace
