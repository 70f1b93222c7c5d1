// The GIF reader as a function on bytes in memory, into a picture of its own: no program, no
// surface, no file. What it raised comes back in the result, for the load to tell.
#include "decode/gif/gif_reader.h"
#include "decode/reader_messages.h"
#include "tests/decode/gif_pictures.h"
#include "tests/decode/gif_writer.h"
#include "tests/decode/reader_bytes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace gif_test;
using Level = RaisedMessage::Level;

ReadResult ReadBytes(const std::string& bytes, MemoryPicture& picture) {
    return reader_bytes::ReadBytes(ReadGif, bytes, picture);
}

using reader_bytes::RowOf;

// The picture's indices, top row first.
std::vector<std::uint8_t> Indices(MemoryPicture& picture) {
    std::vector<std::uint8_t> all;
    const auto width = static_cast<std::size_t>(picture.Header().biWidth);
    for (int r = 0; r < picture.Header().biHeight; ++r) {
        const std::vector<std::uint8_t> row = RowOf(picture, r, width);
        all.insert(all.end(), row.begin(), row.end());
    }
    return all;
}

// The messages above trace level, as (level, code, first value, part).
struct Message {
    Level level;
    int code;
    int value;
    int part;
    bool operator==(const Message&) const = default;
};
std::vector<Message> Raised(const ReadResult& result) {
    std::vector<Message> raised;
    for (const RaisedMessage& m : result.messages)
        if (m.level != Level::Trace)
            raised.push_back({m.level, m.code, m.values[0], m.part});
    return raised;
}

TEST(GifBytes, ReadsThePictureAt8BitsWithAFullPaletteAndRaisesOnlyTraces) {
    MemoryPicture target;
    const ReadResult result = ReadBytes(Bytes(FourColours()), target);
    ASSERT_TRUE(result.HoldsPicture());
    EXPECT_EQ(result.messageCode, 0);
    EXPECT_EQ(target.Header().biWidth, 4);
    EXPECT_EQ(target.Header().biHeight, 1);
    EXPECT_EQ(target.Header().biBitCount, 8);
    EXPECT_EQ(Indices(target), (std::vector<std::uint8_t>{0, 1, 2, 3}));
    const std::string table = ColourTable(kFour);
    std::vector<std::uint8_t> colours(3 * 256, 0);
    std::copy(table.begin(), table.end(), colours.begin());
    EXPECT_EQ(target.Colours(), colours);
    ASSERT_EQ(result.messages.size(), 1u);
    const RaisedMessage& trace = result.messages[0];
    EXPECT_EQ(trace.level, Level::Trace);
    EXPECT_EQ(trace.code, GifImageTrace);
    EXPECT_EQ(trace.values[0], 4) << "width";
    EXPECT_EQ(trace.values[1], 1) << "height";
    EXPECT_EQ(trace.values[2], 4) << "colours";
}

TEST(GifBytes, AnInterlacedPicturesRowsLandInPictureOrder) {
    MemoryPicture target;
    ASSERT_TRUE(ReadBytes(Bytes(TenRows(true)), target).HoldsPicture());
    EXPECT_EQ(Indices(target), (std::vector<std::uint8_t>{0, 5, 3, 6, 2, 7, 4, 8, 1, 9}));
}

struct RefusedCase {
    const char* what;
    std::string bytes;
    int messageCode; // the error, 0 for none
    int value;       // the error's first value
    std::string reason;
};

TEST(GifBytes, RefusedFilesGiveNoPictureAndTheirErrorOrReason) {
    const std::string four = Bytes(FourColours());
    const RefusedCase cases[] = {
        {"shorter than its signature", "GIF8", GifNotGif, 0, ""},
        {"the trailer before any image", four.substr(0, 13 + 12) + ";", GifNoImage, 0, ""},
        {"cut off in the colour table", four.substr(0, 13 + 5), ReaderInputEnded, 0, ""},
        {"code size 12", Bytes(With(FourColours(), [](GifFile& f) { f.codeSize = 12; })),
         GifCodeSizeBad, 12, ""},
        {"width 0 and a bad code size: both told",
         Bytes(With(FourColours(),
                    [](GifFile& f) {
                        f.width = 0;
                        f.codeSize = 1;
                    })),
         GifCodeSizeBad, 1, "a GIF picture of width 0"},
        {"height 0", Bytes(With(FourColours(), [](GifFile& f) { f.height = 0; })), 0, 0,
         "a GIF picture of height 0"},
        {"larger than any picture: the target refuses it before the data",
         Bytes(With(FourColours(), [](GifFile& f) { f.width = f.height = 65535; })), 0, 0, ""},
    };
    for (const RefusedCase& c : cases) {
        MemoryPicture target;
        const ReadResult result = ReadBytes(c.bytes, target);
        EXPECT_FALSE(result.HoldsPicture()) << c.what;
        EXPECT_EQ(result.messageCode, c.messageCode) << c.what;
        EXPECT_EQ(result.reason, c.reason) << c.what;
        const std::vector<Message> errors =
            c.messageCode ? std::vector<Message>{{Level::Error, c.messageCode, c.value, 0}}
                          : std::vector<Message>{};
        EXPECT_EQ(Raised(result), errors) << c.what;
        EXPECT_TRUE(target.Pixels().empty()) << c.what;
    }
}

// Warnings before the data are of part 0, those in it of part 1, so that the load shows the
// first of each; the read goes on through them.
TEST(GifBytes, DamagedDataIsWarnedAboutInItsPartAndDecodedAsWellAsItCanBe) {
    const GifFile f = With(FourColours(), [](GifFile& g) {
        g.beforeImage = std::string("\0\x07", 2);
        // A code beyond the table, read as index 0, then the end code too early.
        g.data = Blocks(CodeWriter().Put(4, 3).Put(6, 3).Put(5, 3).Bytes());
    });
    MemoryPicture target;
    const ReadResult result = ReadBytes(Bytes(f), target);
    ASSERT_TRUE(result.HoldsPicture());
    EXPECT_EQ(result.messageCode, 0);
    EXPECT_EQ(Indices(target), (std::vector<std::uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(Raised(result), (std::vector<Message>{{Level::Warning, GifStrayByte, 0, 0},
                                                    {Level::Warning, GifStrayByte, 7, 0},
                                                    {Level::Warning, GifBadCode, 0, 1},
                                                    {Level::Warning, GifEarlyEndCode, 0, 1}}));
}

// The file ending in the data ends the read with the rows decoded so far; an interlaced
// picture's go back to index 0.
TEST(GifBytes, AnErrorInTheDataKeepsThePictureWithTheRowsItGot) {
    const std::vector<std::uint8_t> zeros(12, 0);
    for (bool interlaced : {false, true}) {
        MemoryPicture target;
        const ReadResult result = ReadBytes(Bytes(CutInRowTwo(interlaced)), target);
        ASSERT_TRUE(result.HoldsPicture()) << interlaced;
        EXPECT_EQ(result.messageCode, ReaderInputEnded) << interlaced;
        EXPECT_EQ(Raised(result), (std::vector<Message>{{Level::Error, ReaderInputEnded, 0, 1}}))
            << interlaced;
        const std::vector<std::uint8_t> kept =
            interlaced ? std::vector<std::uint8_t>(8, 0)
                       : std::vector<std::uint8_t>{1, 1, 1, 1, 2, 2, 2, 2};
        std::vector<std::uint8_t> expected = kept;
        expected.insert(expected.end(), zeros.begin(), zeros.begin() + 8);
        EXPECT_EQ(Indices(target), expected) << interlaced;
    }
}

} // namespace
