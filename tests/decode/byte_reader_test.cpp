// The PCX reader's reads over bytes in memory: words never across two windows, blocks and
// skips across them, and nothing invented past the end.
#include "decode/pcx/byte_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Three windows and a little more.
constexpr std::size_t kFileSize = 30010;

// The shifted term keeps the pattern from repeating every 256 bytes: ByteAt(0) is 0, ByteAt(256)
// is 1.
std::uint8_t ByteAt(std::size_t i) {
    return static_cast<std::uint8_t>(i * 13 + (i >> 8));
}

class ByteReaderTest : public testing::Test {
  protected:
    void SetUp() override {
        for (std::size_t i = 0; i < kFileSize; ++i)
            data[i] = ByteAt(i);
        StartReading(data);
    }
    // A reader from the first of a copy of bytes.
    void StartReading(const std::vector<std::uint8_t>& bytes) {
        held = bytes;
        source.OpenBytes(held);
        reader = std::make_unique<ByteReader>(source);
    }
    std::vector<std::uint8_t> data = std::vector<std::uint8_t>(kFileSize);
    std::vector<std::uint8_t> held;
    ByteSource source;
    std::unique_ptr<ByteReader> reader;
};

TEST_F(ByteReaderTest, AWordIsNeverReadAcrossTwoWindows) {
    struct Case {
        std::uint64_t at;
        bool crosses;
    };
    for (const Case c : {Case{0, false}, Case{9998, false}, Case{9999, true}, Case{10000, false},
                         Case{19999, true}, Case{29998, false}}) {
        StartReading(data);
        ASSERT_TRUE(reader->SkipBytes(c.at));
        std::int16_t word = 0;
        EXPECT_EQ(reader->ReadWord(&word), !c.crosses) << c.at;
        EXPECT_EQ(reader->CrossedWindow(), c.crosses) << c.at;
        if (!c.crosses) {
            EXPECT_EQ(static_cast<std::uint16_t>(word), ByteAt(c.at) | ByteAt(c.at + 1) << 8);
        }
    }
}

TEST_F(ByteReaderTest, WordsAreSignedLittleEndian) {
    StartReading({0x00, 0x80, 0xFF, 0x7F, 0x34, 0x12, 0xFF, 0xFF});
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
    // The block covers offsets 10039 to 25038 and so passes the window edge at 20000.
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
    StartReading(data);
    ASSERT_TRUE(reader->SkipBytes(kFileSize - 1));
    EXPECT_FALSE(reader->ReadWord(&word)) << "one byte left";
    EXPECT_EQ(word, 7);
    EXPECT_FALSE(reader->CrossedWindow()) << "it ended, it did not cross";
    EXPECT_FALSE(reader->SkipBytes(2));
}

} // namespace
