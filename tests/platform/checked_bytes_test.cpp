/*
 * Checks the range test, the two slicing helpers and the integer reads of platform::checked
 * against one six-byte array. Offsets and sizes run up to the 64-bit maximum, where a careless sum
 * would wrap and seem to fit.
 */
#include "platform/checked_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

namespace {

using namespace platform::checked;

constexpr std::uint64_t kHuge = std::numeric_limits<std::uint64_t>::max();
constexpr std::array<std::uint8_t, 6> kData = {0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF};

TEST(CheckedBytes, HoldsOnlyRangesInsideTheBytesWhateverTheirSum) {
    const Bytes bytes(kData);
    struct Case {
        std::uint64_t offset, size;
        bool holds;
    };
    // The last three would wrap around if offset + size were summed in 64 bits.
    const Case cases[] = {{0, 6, true},      {6, 0, true},      {5, 1, true},
                          {5, 2, false},     {7, 0, false},     {0, 7, false},
                          {1, kHuge, false}, {kHuge, 1, false}, {kHuge, kHuge, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Holds(bytes, c.offset, c.size), c.holds) << c.offset << " + " << c.size;
}

TEST(CheckedBytes, SliceAndTailAreEmptyUnlessAllTheirBytesAreThere) {
    const Bytes bytes(kData);
    EXPECT_EQ(Slice(bytes, 4, 2).size(), 2u);
    EXPECT_EQ(Slice(bytes, 4, 2)[1], 0xFF);
    // From offset 4 only two bytes remain, so asking for three yields nothing, not a shortened
    // slice.
    EXPECT_TRUE(Slice(bytes, 4, 3).empty());
    EXPECT_TRUE(Slice(bytes, kHuge, 2).empty());
    EXPECT_EQ(Tail(bytes, 4).size(), 2u);
    EXPECT_TRUE(Tail(bytes, 6).empty());
    EXPECT_TRUE(Tail(bytes, kHuge).empty());
}

TEST(CheckedBytes, ReadsAreLittleEndianAndFailPastTheEndLeavingTheResultAlone) {
    const Bytes bytes(kData);
    std::uint16_t u16 = 0;
    std::uint32_t u32 = 0;
    std::int32_t i32 = 0;
    ASSERT_TRUE(ReadU16(bytes, 4, &u16));
    EXPECT_EQ(u16, 0xFFFEu);
    ASSERT_TRUE(ReadU32(bytes, 0, &u32));
    EXPECT_EQ(u32, 0x04030201u);
    // Bytes 2 to 5 are 03 04 FE FF; with the lowest first they make 0xFFFE0403, which is 130045
    // below 2^32.
    ASSERT_TRUE(ReadI32(bytes, 2, &i32));
    EXPECT_EQ(i32, -130045) << "0xFFFE0403 read as a signed field";

    // A value none of the reads would give, so a failed read that still wrote would show.
    u16 = 7;
    u32 = 7;
    i32 = 7;
    EXPECT_FALSE(ReadU16(bytes, 5, &u16));
    EXPECT_FALSE(ReadU32(bytes, 3, &u32));
    // Adding the field's 4 bytes to this offset would wrap to 2, which looks like a range inside
    // the six bytes.
    EXPECT_FALSE(ReadI32(bytes, kHuge - 1, &i32));
    EXPECT_EQ(u16, 7u);
    EXPECT_EQ(u32, 7u);
    EXPECT_EQ(i32, 7);
}

} // namespace
