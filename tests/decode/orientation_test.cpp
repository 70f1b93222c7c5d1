// The eight turns on a 3 x 2 picture of one-byte and three-byte pixels, in rows padded to 4
// bytes, against the turned pictures written out by hand.
#include "decode/orientation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Bottom-up rows of width pixels of bytes each, padded with '.', from rows given top first
// as one letter a pixel.
struct Picture {
    int width;
    int height;
    std::size_t stride;
    std::vector<std::uint8_t> bits;
};

Picture FromRows(const std::vector<std::string>& rows, int bytes) {
    const int width = static_cast<int>(rows[0].size());
    const std::size_t stride = (static_cast<std::size_t>(width) * bytes + 3) / 4 * 4;
    Picture p{width, static_cast<int>(rows.size()), stride, {}};
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        std::vector<std::uint8_t> line(stride, '.');
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < bytes; ++k)
                line[static_cast<std::size_t>(x) * bytes + k] =
                    static_cast<std::uint8_t>((*row)[static_cast<std::size_t>(x)] + k);
        p.bits.insert(p.bits.end(), line.begin(), line.end());
    }
    return p;
}

PixelBlock BlockOf(Picture& p) {
    return PixelBlock{p.bits.data(), p.width, p.height, p.stride};
}

TEST(TurnPixels, EachOrientationStandsThePictureAsItsDefinitionSays) {
    const std::vector<std::string> stored = {"abc", "def"};
    const std::vector<std::vector<std::string>> turned = {
        {"abc", "def"},     {"cba", "fed"},     {"fed", "cba"},     {"def", "abc"},
        {"ad", "be", "cf"}, {"da", "eb", "fc"}, {"fc", "eb", "da"}, {"cf", "be", "ad"},
    };
    for (int bytes : {1, 3, 4})
        for (int orientation = 1; orientation <= 8; ++orientation) {
            Picture from = FromRows(stored, bytes);
            const Picture expected = FromRows(turned[orientation - 1], bytes);
            Picture to = expected;
            std::fill(to.bits.begin(), to.bits.end(), '.');
            TurnPixels(orientation, BlockOf(from), BlockOf(to), bytes);
            EXPECT_EQ(to.bits, expected.bits)
                << "orientation " << orientation << ", " << bytes << " bytes a pixel";
            EXPECT_EQ(TurnsPicture(orientation), orientation != 1);
        }
}

// A picture larger than the tiles the turn works in, so that their edges are crossed.
TEST(TurnPixels, ASidewaysTurnAcrossTilesIsUndoneByTheOppositeOne) {
    std::vector<std::string> rows(70, std::string(131, 'a'));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            rows[y][x] = static_cast<char>('!' + (x * 7 + y * 13) % 90);
    Picture stored = FromRows(rows, 3);
    Picture once = FromRows(std::vector<std::string>(131, std::string(70, '.')), 3);
    Picture back = FromRows(rows, 3);
    std::fill(back.bits.begin(), back.bits.end(), '.');
    TurnPixels(6, BlockOf(stored), BlockOf(once), 3);
    TurnPixels(8, BlockOf(once), BlockOf(back), 3);
    EXPECT_EQ(back.bits, stored.bits);
}

TEST(TurnPixels, ATargetOfTheWrongSizeIsLeftAlone) {
    Picture from = FromRows({"abc", "def"}, 1);
    Picture to = FromRows({"xyz", "xyz"}, 1);
    const std::vector<std::uint8_t> before = to.bits;
    TurnPixels(6, BlockOf(from), BlockOf(to), 1);
    EXPECT_EQ(to.bits, before);
}

} // namespace
