#include "decode/surface_ppm.h"
#include "tests/decode/surface_fixture.h"
#include "tests/program/program_fixture.h"

namespace {

using namespace surface_test;

class SurfaceDump : public ProgramTest {
  protected:
    void SetUp() override { Start(); }
};

std::string RgbOf(COLORREF c) {
    return {static_cast<char>(GetRValue(c)), static_cast<char>(GetGValue(c)),
            static_cast<char>(GetBValue(c))};
}

TEST_F(SurfaceDump, ATwentyFourBitSurfaceIsWrittenTopRowFirstInRedGreenBlue) {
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

} // namespace
