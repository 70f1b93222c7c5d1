/*
 * Runs one set of checks on the byte source twice, over a file on disk and over a vector in
 * memory, so both ways of opening must behave alike. The fixture fills the bytes from a formula
 * and opens the source before each test. The tests then move and read, and compute the expected
 * bytes from the same formula. A last test opens a source on paths that must be refused.
 */
#include "decode/byte_source.h"
#include "tests/program/program_fixture.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Larger than the source's buffer, so that reads cross its refills.
constexpr std::size_t kFileSize = 200000;

// Since 256 * 7 is 0 modulo 256, the shifted term alone makes bytes 256 apart differ by one, so a
// read displaced by 256 bytes shows.
std::uint8_t ByteAt(std::size_t i) {
    return static_cast<std::uint8_t>(i * 7 + (i >> 8));
}

// The same bytes in a file, or in memory (GetParam()).
class ByteSourceTest : public ProgramTest, public testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        for (std::size_t i = 0; i < kFileSize; ++i)
            bytes[i] = ByteAt(i);
        if (GetParam()) {
            source->OpenBytes(bytes);
            return;
        }
        testdrv::Sandbox::WriteFile(sandbox.Home() + "/data.bin",
                                    std::string(bytes.begin(), bytes.end()));
        ASSERT_TRUE(source->Open("c:\\data.bin"));
    }
    // Declared before source, so it is destroyed after it.
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kFileSize);
    std::unique_ptr<ByteSource> source = std::make_unique<ByteSource>();
};

// Builds the value from the highest byte down, independently of the reader: Le(65534, 4) takes the
// bytes F1, F8, 00, 07 and gives 0x0700F8F1.
std::uint32_t Le(std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int k = bytes - 1; k >= 0; --k)
        value = value << 8 | ByteAt(at + static_cast<std::size_t>(k));
    return value;
}

TEST_P(ByteSourceTest, NumbersAreLittleEndianAcrossTheBufferEdge) {
    EXPECT_EQ(source->Size(), kFileSize);
    ASSERT_TRUE(source->SeekTo(65534)); // a 32-bit number across the first refill
    std::uint32_t u32 = 0;
    ASSERT_TRUE(source->ReadU32(&u32));
    EXPECT_EQ(u32, Le(65534, 4));
    std::uint16_t u16 = 0;
    ASSERT_TRUE(source->ReadU16(&u16));
    EXPECT_EQ(u16, Le(65538, 2));
    std::int32_t i32 = 0;
    ASSERT_TRUE(source->ReadI32(&i32));
    EXPECT_EQ(i32, static_cast<std::int32_t>(Le(65540, 4)));
    std::uint8_t byte = 0;
    ASSERT_TRUE(source->ReadByte(&byte));
    EXPECT_EQ(byte, ByteAt(65544));
    // 65534 + 4 + 2 + 4 + 1: the position counts the bytes handed out, not those buffered.
    EXPECT_EQ(source->Position(), 65545u);
}

TEST_P(ByteSourceTest, LargeAndSmallReadsDeliverTheFileAndStopAtItsEnd) {
    std::vector<std::uint8_t> got(kFileSize + 10, 0xEE);
    ASSERT_EQ(source->Read(got.data(), 3), 3u);
    // Asks for exactly the room left in got, ten bytes more than the file still has; the short
    // count is the answer, not a failure.
    EXPECT_EQ(source->Read(got.data() + 3, kFileSize + 7), kFileSize - 3);
    for (std::size_t i = 0; i < kFileSize; ++i)
        ASSERT_EQ(got[i], ByteAt(i)) << i;
    EXPECT_EQ(got[kFileSize], 0xEE) << "nothing is invented past the end";
    std::uint8_t byte = 0x55;
    std::uint16_t u16 = 0x5555;
    std::uint32_t u32 = 0x55555555;
    EXPECT_FALSE(source->ReadByte(&byte));
    EXPECT_FALSE(source->ReadU16(&u16));
    EXPECT_FALSE(source->ReadU32(&u32));
    // A failed read must leave the caller's variable as it was.
    EXPECT_EQ(byte, 0x55);
    EXPECT_EQ(u16, 0x5555);
    EXPECT_EQ(u32, 0x55555555u);

    ASSERT_TRUE(source->SeekTo(kFileSize - 1));
    EXPECT_FALSE(source->ReadU16(&u16)) << "one byte left";
    EXPECT_FALSE(source->ReadAll(got.data(), 2));
}

TEST_P(ByteSourceTest, MovesBackAndForthAndRefusesOffsetsBeyondTheEnd) {
    std::uint8_t byte = 0;
    ASSERT_TRUE(source->Skip(10));
    ASSERT_TRUE(source->ReadByte(&byte));
    EXPECT_EQ(byte, ByteAt(10));
    ASSERT_TRUE(source->SeekTo(150000));
    ASSERT_TRUE(source->ReadByte(&byte));
    EXPECT_EQ(byte, ByteAt(150000));
    ASSERT_TRUE(source->SeekTo(5));
    ASSERT_TRUE(source->ReadByte(&byte));
    EXPECT_EQ(byte, ByteAt(5));
    EXPECT_TRUE(source->SeekTo(kFileSize)) << "the end itself";
    EXPECT_FALSE(source->ReadByte(&byte));

    ASSERT_TRUE(source->SeekTo(100));
    const std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
    // From 100, the two huge counts would wrap a 64-bit sum to 99 and 49, both valid offsets, so a
    // plain check of the sum would accept them.
    for (std::uint64_t count : {std::uint64_t{kFileSize}, huge, huge - 50}) {
        // Needed in each round, because a refused Skip leaves the source at the end.
        ASSERT_TRUE(source->SeekTo(100));
        EXPECT_FALSE(source->Skip(count)) << count;
        EXPECT_FALSE(source->ReadByte(&byte)) << "at the end, not wrapped round: " << count;
    }
    EXPECT_FALSE(source->SeekTo(kFileSize + 1));
    EXPECT_FALSE(source->SeekTo(huge));
    EXPECT_FALSE(source->ReadByte(&byte));
}

TEST_P(ByteSourceTest, TheRestComesWholeFromThePositionOrNotAtAllPastItsLimit) {
    ASSERT_TRUE(source->SeekTo(65530)); // inside the buffer after a first read
    std::uint8_t byte = 0;
    ASSERT_TRUE(source->ReadByte(&byte));
    std::vector<std::uint8_t> rest;
    ASSERT_TRUE(source->ReadRest(rest, kFileSize));
    // The byte read above moved the position to 65531, so 134469 bytes remain.
    EXPECT_EQ(rest, std::vector<std::uint8_t>(bytes.begin() + 65531, bytes.end()));
    ASSERT_TRUE(source->SeekTo(0));
    // All 200000 bytes remain against a limit of 199999; rest, still filled from the call before,
    // must come back empty.
    EXPECT_FALSE(source->ReadRest(rest, kFileSize - 1));
    EXPECT_TRUE(rest.empty());
}

INSTANTIATE_TEST_SUITE_P(FileAndMemory, ByteSourceTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                             return param.param ? "InMemory" : "InAFile";
                         });

using ByteSourceFiles = ProgramTest;

TEST_F(ByteSourceFiles, OnlyRegularFilesOpen) {
    MakeDirectory("folder");
    ByteSource other;
    EXPECT_FALSE(other.Open("c:\\folder"));
    EXPECT_FALSE(other.Open("c:\\missing.bin"));
    // After failed opens, reads and skips must fail too.
    std::uint8_t byte = 0;
    EXPECT_FALSE(other.ReadByte(&byte));
    EXPECT_FALSE(other.Skip(1));
}

} // namespace
