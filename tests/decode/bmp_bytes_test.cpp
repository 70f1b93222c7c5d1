// The BMP reader as a function on bytes in memory, into a picture of its own: no program, no
// surface, no file.
#include "decode/bmp/bmp_reader.h"
#include "tests/decode/bmp_file.h"
#include "tests/decode/reader_bytes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace bmp_test;

ReadResult ReadBytes(const std::string& bytes, MemoryPicture& picture) {
    return reader_bytes::ReadBytes(ReadBmp, bytes, picture);
}

using reader_bytes::RowOf;

// Rows stored bottom-up or top-down land at their picture rows, in the file's own depth.
TEST(BmpBytes, ReadsThePictureInTheFilesDepthWhateverItsRowOrder) {
    const std::vector<std::vector<std::uint32_t>> picture = {{0x010203, 0x040506},
                                                             {0x0A0B0C, 0x0D0E0F}};
    for (bool topDown : {false, true}) {
        Bmp bmp{.width = 2, .height = topDown ? -2 : 2, .bits = 24};
        bmp.pixels = Rows(picture, 24, topDown);
        MemoryPicture target;
        const ReadResult result = ReadBytes(File(bmp), target);
        ASSERT_TRUE(result.HoldsPicture()) << result.reason;
        EXPECT_EQ(target.Header().biWidth, 2);
        EXPECT_EQ(target.Header().biHeight, 2) << "the height without its sign";
        EXPECT_EQ(target.Header().biBitCount, 24);
        EXPECT_EQ(RowOf(target, 0, 6), (std::vector<std::uint8_t>{3, 2, 1, 6, 5, 4})) << topDown;
        EXPECT_EQ(RowOf(target, 1, 6), (std::vector<std::uint8_t>{12, 11, 10, 15, 14, 13}))
            << topDown;
    }
}

TEST(BmpBytes, AnIndexedPictureBringsItsColours) {
    Bmp bmp{.width = 3, .height = 1, .bits = 8, .colorsUsed = 2};
    bmp.colors = {{200, 100, 50}, {1, 2, 3}};
    bmp.pixels = Rows({{1, 0, 1}}, 8);
    MemoryPicture target;
    ASSERT_TRUE(ReadBytes(File(bmp), target).HoldsPicture());
    EXPECT_EQ(target.Colours(), (std::vector<std::uint8_t>{200, 100, 50, 1, 2, 3}));
    EXPECT_EQ(RowOf(target, 0, 3), (std::vector<std::uint8_t>{1, 0, 1}));
}

// A file that ends early keeps the rows it holds; those it lacks stay zero.
TEST(BmpBytes, AShortFileGivesTheRowsItHolds) {
    Bmp bmp{.width = 4, .height = 3, .bits = 8, .colorsUsed = 1};
    bmp.colors = {{9, 9, 9}};
    bmp.pixels = Rows({{0, 0, 0, 0}, {0, 0, 0, 0}, {7, 7, 7, 7}}, 8).substr(0, 4);
    bmp.imageSize = 12;
    MemoryPicture target;
    ASSERT_TRUE(ReadBytes(File(bmp), target).HoldsPicture());
    EXPECT_EQ(RowOf(target, 2, 4), (std::vector<std::uint8_t>{7, 7, 7, 7})) << "stored first";
    EXPECT_EQ(RowOf(target, 0, 4), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

struct RefusedCase {
    const char* what;
    std::string bytes;
    std::string reason; // empty: the target refused the size
};

TEST(BmpBytes, RefusedFilesGiveNoPictureAndTheReason) {
    // The header size is the text's bytes 14 to 17, "text" read little-endian.
    const std::string text = "BM............text, not a picture";
    const RefusedCase cases[] = {
        {"a text file starting BM", text,
         "not a BMP picture: its header size is " +
             std::to_string('t' | 'e' << 8 | 'x' << 16 | 't' << 24) + " bytes"},
        {"nothing after the signature", "BM", "the file ends inside its headers"},
        {"wider than any surface",
         File({.width = 70000, .height = 1, .bits = 24, .pixels = std::string(210000, '\0')}), ""},
    };
    for (const RefusedCase& c : cases) {
        MemoryPicture target;
        const ReadResult result = ReadBytes(c.bytes, target);
        EXPECT_FALSE(result.HoldsPicture()) << c.what;
        EXPECT_EQ(result.reason, c.reason) << c.what;
        EXPECT_EQ(target.Header().biWidth, 0) << c.what;
        EXPECT_TRUE(target.Pixels().empty()) << c.what;
    }
}

} // namespace
