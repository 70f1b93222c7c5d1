// The PCX reader as a function on bytes in memory, into a picture of its own: no program, no
// surface, no file, and no box (the program shows the one its result asks for).
#include "decode/pcx/pcx_reader.h"
#include "decode/reader_messages.h"
#include "tests/decode/pcx_file.h"
#include "tests/decode/reader_bytes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace pcx_test;

ReadResult ReadBytes(const std::string& bytes, MemoryPicture& picture) {
    return reader_bytes::ReadBytes(ReadPcx, bytes, picture);
}

using reader_bytes::RowOf;

// Runs and literal bytes into 8-bit rows, the colour table after the data as the palette.
TEST(PcxBytes, ReadsRunsIntoIndexedRowsWithTheColoursAfterTheData) {
    Layout layout;
    layout.width = 3;
    layout.height = 2;
    const std::string data = "\xC3\x05" + Encode({200, 1, 2});
    MemoryPicture target;
    const ReadResult result = ReadBytes(File(layout, data), target);
    ASSERT_TRUE(result.HoldsPicture()) << result.reason;
    EXPECT_EQ(result.reason, "");
    EXPECT_EQ(target.Header().biBitCount, 8);
    EXPECT_EQ(RowOf(target, 0, 3), (std::vector<std::uint8_t>{5, 5, 5}));
    EXPECT_EQ(RowOf(target, 1, 3), (std::vector<std::uint8_t>{200, 1, 2}));
    ASSERT_EQ(target.Colours().size(), 3u * 256);
    EXPECT_EQ(std::vector<std::uint8_t>(target.Colours().begin() + 3 * 200,
                                        target.Colours().begin() + 3 * 201),
              IdentifyingColour(200));
}

// Data that ends early leaves the picture as far as it goes, and says why it is not whole.
TEST(PcxBytes, AFileEndingInItsDataGivesThePartItHoldsAndTheReason) {
    Layout layout;
    layout.width = 2;
    layout.height = 3;
    MemoryPicture target;
    const ReadResult result = ReadBytes(Header(layout) + Encode({7, 8, 9}), target);
    ASSERT_TRUE(result.HoldsPicture());
    EXPECT_EQ(result.reason, "the file ends inside its PCX pixel data");
    EXPECT_EQ(RowOf(target, 0, 2), (std::vector<std::uint8_t>{7, 8}));
    EXPECT_EQ(RowOf(target, 1, 2), (std::vector<std::uint8_t>{9, 0}));
    EXPECT_EQ(RowOf(target, 2, 2), (std::vector<std::uint8_t>{0, 0}));
}

struct RefusedCase {
    const char* what;
    std::string bytes;
    std::string reason;
    int code;
};

TEST(PcxBytes, RefusedFilesGiveNoPictureTheReasonAndTheBoxsCode) {
    Layout plain;
    plain.encoding = 0;
    Layout planes;
    planes.planes = 2;
    Layout wide; // black and white, from x -32768 to 32767
    wide.bits = 1;
    wide.xmin = -32768;
    wide.width = 65536;
    const RefusedCase cases[] = {
        {"not run-length encoded", File(plain, "\x09"), "the PCX picture is not run-length encoded",
         PcxNotCompressed},
        {"a cut header", Header(Layout{}).substr(0, 60), "the file ends inside its PCX header", 0},
        {"two planes of 8 bits", File(planes, "\x01\x01"),
         "a PCX picture of 2 planes of 8 bits, which the program does not show", 0},
        {"wider than any surface", File(wide, ""), "", 0},
    };
    for (const RefusedCase& c : cases) {
        MemoryPicture target;
        const ReadResult result = ReadBytes(c.bytes, target);
        EXPECT_FALSE(result.HoldsPicture()) << c.what;
        EXPECT_EQ(result.reason, c.reason) << c.what;
        EXPECT_EQ(result.messageCode, c.code) << c.what;
        EXPECT_TRUE(target.Pixels().empty()) << c.what;
    }
}

} // namespace
