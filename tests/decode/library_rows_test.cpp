/*
 * Puts RGB and RGBA rows into a 2 x 2 picture in memory and reads the stored bytes back, to pin
 * down channel order, clipping and alpha.
 */
#include "decode/library_rows.h"
#include "decode/memory_picture.h"
#include "tests/decode/reader_bytes.h"

#include <gtest/gtest.h>

namespace {

using reader_bytes::RowOf;

TEST(LibraryRows, ChannelsTurnToBlueGreenRedAndAlphaMixesWithThePaneGrey) {
    MemoryPicture picture;
    ASSERT_TRUE(picture.Begin(2, 2, 24));
    const std::uint8_t rgb[] = {1, 2, 3, 4, 5, 6, 7, 8, 9}; // a third pixel is dropped
    PutRgbRow(picture, 0, rgb, 3);
    const std::uint8_t rgba[] = {255, 0, 10, 255, 0, 255, 0, 128};
    PutRgbaRow(picture, 1, rgba, 2);
    PutRgbRow(picture, 2, rgb, 2); // outside the picture
    // A third pixel would show as 9, 8 in the last two bytes, the row's padding to 8.
    EXPECT_EQ(RowOf(picture, 0, 8), (std::vector<std::uint8_t>{3, 2, 1, 6, 5, 4, 0, 0}));
    // 128/255 of green over 192 grey: (255 * 128 + 192 * 127 + 127) / 255 = 224, 96 elsewhere.
    EXPECT_EQ(RowOf(picture, 1, 6), (std::vector<std::uint8_t>{10, 0, 255, 96, 224, 96}));
    EXPECT_EQ(OverBackground(200, 0), kBehindTransparent);
}

} // namespace
