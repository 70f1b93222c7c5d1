/*
 * Compares the binary PPM output for the display surface byte for byte. The tests bring the shared
 * Surface into a state through the fixture's helpers, then read the whole output back as one
 * string. Expected pixels run from the top row down as red, green, blue, while the surface holds
 * its rows bottom-up in blue, green, red.
 */
#include "decode/surface/surface_ppm.h"
#include "tests/decode/surface_fixture.h"
#include "tests/program/program_fixture.h"

#include <sstream>

namespace {

using namespace surface_test;

class SurfaceDump : public ProgramTest {
  protected:
    void SetUp() override { Start(); }
};

// What WriteSurfacePpm writes; empty when it writes nothing.
std::string SurfacePpm() {
    std::ostringstream out;
    return WriteSurfacePpm(out) ? out.str() : "";
}

std::string RgbOf(COLORREF c) {
    return {static_cast<char>(GetRValue(c)), static_cast<char>(GetGValue(c)),
            static_cast<char>(GetBValue(c))};
}

TEST_F(SurfaceDump, ATwentyFourBitSurfaceIsWrittenTopRowFirstInRedGreenBlue) {
    // Three 24-bit pixels fill 9 bytes of a 12-byte surface row, so letting the padding through
    // would give 24 pixel bytes instead of 18.
    MakePatternSurface(3, 2);
    std::string expected = "P6\n3 2\n255\n";
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            expected += RgbOf(PatternColor(x, y));
    EXPECT_EQ(SurfacePpm(), expected);
}

TEST_F(SurfaceDump, AnEightBitSurfaceIsWrittenThroughItsColourTable) {
    SetHeader(2, 2, 8);
    NewSurface();
    ASSERT_NE(Surface.bits, nullptr);
    const std::uint8_t colors[] = {200, 100, 50, 1, 2, 3};
    InstallPalette(colors, 2);
    Row(0)[0] = 1;
    Row(0)[1] = 0;
    Row(1)[0] = 0;
    Row(1)[1] = 1;
    EXPECT_EQ(SurfacePpm(), std::string("P6\n2 2\n255\n"
                                        "\x01\x02\x03\xC8\x64\x32"
                                        "\xC8\x64\x32\x01\x02\x03",
                                        11 + 12));
}

TEST_F(SurfaceDump, ASurfaceWithoutAPictureGivesNothing) {
    EXPECT_EQ(SurfacePpm(), "") << "at start-up";
    SetHeader(70000, 10, 24);
    NewSurface();
    EXPECT_EQ(SurfacePpm(), "") << "after a bitmap that could not be made";
}

TEST_F(SurfaceDump, APictureTallerThanOneBandIsWrittenWhole) {
    MakePatternSurface(1500, 1000);
    const std::string ppm = SurfacePpm();
    const std::string header = "P6\n1500 1000\n255\n";
    ASSERT_EQ(ppm.size(), header.size() + 1500u * 1000u * 3u);
    // Row y starts 4500 * y bytes after the header. The far corner (1499, 999) must read 219, 117,
    // 62: 1499 & 255, then 5 | 7 << 4, then 999 >> 4.
    for (const Spot& spot : {Spot(0, 0), Spot(1499, 0), Spot(7, 932), Spot(1499, 999)}) {
        const std::size_t at = header.size() + (std::size_t(spot.second) * 1500 + spot.first) * 3;
        EXPECT_EQ(ppm.substr(at, 3), RgbOf(PatternColor(spot.first, spot.second)))
            << spot.first << ", " << spot.second;
    }
}

} // namespace
