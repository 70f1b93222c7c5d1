#include "decode/pcx/byte_reader.h"
#include "tests/decode/reader_fixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Three windows and a little more.
constexpr std::size_t kFileSize = 30010;

std::uint8_t ByteAt(std::size_t i) {
    return static_cast<std::uint8_t>(i * 13 + (i >> 8));
}

class ByteReaderTest : public ReaderTest {
  protected:
    void SetUp() override {
        ReaderTest::SetUp();
        std::string bytes(kFileSize, '\0');
        for (std::size_t i = 0; i < kFileSize; ++i)
            bytes[i] = static_cast<char>(ByteAt(i));
        Write("data.bin", bytes);
        ASSERT_TRUE(reader->StartReading("data.bin"));
    }
    std::unique_ptr<ByteReader> reader = std::make_unique<ByteReader>();
};

TEST_F(ByteReaderTest, AWordIsNeverReadAcrossTwoWindows) {
    struct Case {
        std::uint64_t at;
        bool crosses;
    };
    for (const Case c : {Case{0, false}, Case{9998, false}, Case{9999, true}, Case{10000, false},
                         Case{19999, true}, Case{29998, false}}) {
        const std::size_t boxesBefore = boxes.Shown().size();
        ASSERT_TRUE(reader->StartReading("data.bin"));
        ASSERT_TRUE(reader->SkipBytes(c.at));
        std::int16_t word = 0;
        EXPECT_EQ(reader->ReadWord(&word), !c.crosses) << c.at;
        if (c.crosses) {
            ASSERT_EQ(boxes.Shown().size(), boxesBefore + 1) << c.at;
            EXPECT_EQ(boxes.Shown().back().text, "Word crossed disk buffer boundry!");
            EXPECT_EQ(boxes.Shown().back().caption, "ERROR!");
            EXPECT_EQ(boxes.Shown().back().type, MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
        } else {
            EXPECT_EQ(boxes.Shown().size(), boxesBefore) << c.at;
            EXPECT_EQ(static_cast<std::uint16_t>(word), ByteAt(c.at) | ByteAt(c.at + 1) << 8);
        }
    }
}

TEST_F(ByteReaderTest, WordsAreSignedLittleEndian) {
    Write("words.bin", std::string("\x00\x80\xFF\x7F\x34\x12\xFF\xFF", 8));
    ASSERT_TRUE(reader->StartReading("words.bin"));
    for (int expected : {-32768, 32767, 0x1234, -1}) {
        std::int16_t word = 0;
        ASSERT_TRUE(reader->ReadWord(&word));
        EXPECT_EQ(word, expected);
    }
}

// Blocks and skips of any length cross windows and the source's buffer alike.
TEST_F(ByteReaderTest, BlocksAndSkipsGoOnAcrossWindows) {
    ASSERT_TRUE(reader->SkipBytes(9990));
    ASSERT_TRUE(reader->SkipBytes(48)); // 10 bytes left in the window: on at 38 of the next
    std::uint8_t byte = 0;
    ASSERT_TRUE(reader->ReadByte(&byte));
    EXPECT_EQ(byte, ByteAt(10038));
    std::vector<std::uint8_t> block(15000);
    ASSERT_TRUE(reader->ReadBytes(block.data(), block.size()));
    for (std::size_t i = 0; i < block.size(); ++i)
        ASSERT_EQ(block[i], ByteAt(10039 + i)) << i;
}

TEST_F(ByteReaderTest, ReadsStopAtTheEndInsteadOfInventingBytes) {
    ASSERT_TRUE(reader->SkipBytes(kFileSize - 3));
    std::vector<std::uint8_t> block(8, 0xAA);
    EXPECT_FALSE(reader->ReadBytes(block.data(), block.size()));
    EXPECT_EQ(block,
              (std::vector<std::uint8_t>{ByteAt(kFileSize - 3), ByteAt(kFileSize - 2),
                                         ByteAt(kFileSize - 1), 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}));
    std::uint8_t byte = 0x5A;
    EXPECT_FALSE(reader->ReadByte(&byte));
    EXPECT_EQ(byte, 0x5A);
    std::int16_t word = 7;
    ASSERT_TRUE(reader->StartReading("data.bin"));
    ASSERT_TRUE(reader->SkipBytes(kFileSize - 1));
    EXPECT_FALSE(reader->ReadWord(&word)) << "one byte left";
    EXPECT_EQ(word, 7);
    EXPECT_FALSE(reader->SkipBytes(2));
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_FALSE(reader->StartReading("missing.bin"));
}

} // namespace
