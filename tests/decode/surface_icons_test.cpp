/*
 * Loads executables with and without icons and checks the pane pixel by pixel. Icons are drawn
 * straight into the pane and not decoded into the surface, so a repaint has to extract them again,
 * and their handles must not pile up. The tests write their file before Start, then size the pane,
 * because its width decides how many icons fit a row.
 */
#include "catalog/file_kind.h"
#include "decode/load_picture.h"
#include "tests/decode/surface_fixture.h"
#include "tests/platform/icons/icon_test_files.h"
#include "tests/program/program_fixture.h"

namespace {

using namespace surface_test;
using testdrv::Pixel;

class SurfaceIcons : public ProgramTest {
  protected:
    void Write(const char* name, const icon_test::ByteVector& bytes) {
        testdrv::Sandbox::WriteFile(sandbox.Home() + "/" + name,
                                    std::string(bytes.begin(), bytes.end()));
    }
};

COLORREF ColorRefOf(std::uint32_t rgb) {
    // The colour is given as 0xRRGGBB while a COLORREF keeps red in its low byte: 0x102030 becomes
    // RGB(0x10, 0x20, 0x30). The casts cut off the higher bits.
    return RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
}

// Icon k of seven in a 200-pixel pane: five to the first row, two to the second.
constexpr POINT kSevenIconPlaces[] = {{0, 0},   {40, 0}, {80, 0}, {120, 0},
                                      {160, 0}, {0, 40}, {40, 40}};

void ExpectSevenIcons() {
    for (int k = 0; k < 7; ++k) {
        const POINT at = kSevenIconPlaces[k];
        // Places are 40 pixels apart, so 200 / 40 = 5 fit a row. The probe is 16 pixels inside
        // each place, away from the icon's edges.
        EXPECT_EQ(Pixel(Shell.ViewPane, at.x + 16, at.y + 16), ColorRefOf(icon_test::ColorOf(k)))
            << "icon " << k;
    }
    EXPECT_EQ(Pixel(Shell.ViewPane, 80 + 16, 40 + 16), kLightGrey) << "no eighth icon";
    EXPECT_EQ(Pixel(Shell.ViewPane, 16, 80 + 16), kLightGrey);
}

TEST_F(SurfaceIcons, SevenIconsInATwoHundredPixelPaneFillAFirstRowOfFiveAndDestroyTheirHandles) {
    Write("tools.exe", icon_test::WritePe(icon_test::SolidGroups(7)));
    Start();
    SizeViewPane(200, 300);
    const std::size_t iconsBefore = LiveIcons();
    // The answer is false even though the icons are shown.
    EXPECT_FALSE(LoadPicture(Table.CurrentIndex, true));
    EXPECT_EQ(Table.storage[Table.CurrentIndex].Kind, KindIcons);
    ExpectSevenIcons();
    EXPECT_EQ(LiveIcons(), iconsBefore) << "every extracted icon is destroyed after drawing";

    ShowSurface(KindIcons); // a repaint draws them again from the file
    ExpectSevenIcons();
    EXPECT_EQ(LiveIcons(), iconsBefore);
}

TEST_F(SurfaceIcons, AFileWithoutIconsShowsTheEmptyPane) {
    Write("empty.exe", icon_test::WritePe({}));
    Start();
    SizeViewPane(200, 300);
    // A picture of the pane's exact size leaves no border, so pane and picture positions agree,
    // and the grey below can only come from the load clearing it.
    MakePatternSurface(200, 300);
    ShowSurface(KindJpeg);
    ASSERT_EQ(ShownAt(16, 16), Spot(16, 16));
    LoadPicture(Table.CurrentIndex, true);
    EXPECT_EQ(Pixel(Shell.ViewPane, 16, 16), kLightGrey);
    EXPECT_EQ(Pixel(Shell.ViewPane, 0, 0), kLightGrey);
}

} // namespace
