/*
 * Paints pattern surfaces into a 400 x 300 pane and reads single pixels back to find where the
 * picture, its frame and the bare pane lie. The pattern encodes each picture position as a colour,
 * so one pixel shows whether the picture has moved.
 */
#include "catalog/file_kind.h"
#include "tests/decode/surface_fixture.h"
#include "tests/program/program_fixture.h"

namespace {

using namespace surface_test;
using testdrv::Pixel;

class SurfaceFrame : public ProgramTest {
  protected:
    void SetUp() override {
        testdrv::Sandbox::WriteFile(sandbox.Home() + "/pic.jpg", kJpegBytes);
        Start();
        SizeViewPane(400, 300);
    }

    COLORREF At(int x, int y) { return Pixel(Shell.ViewPane, x, y); }
};

TEST_F(SurfaceFrame, ASmallerPictureSitsCentredInASunkenFrame) {
    MakePatternSurface(200, 100);
    ShowSurface(KindJpeg);
    EXPECT_EQ(ShownAt(100, 100), Spot(0, 0));
    EXPECT_EQ(ShownAt(299, 199), Spot(199, 99));
    // The picture covers x 100 to 299 and y 100 to 199, and the frame lies one pixel outside it.
    // The black lines are at x 99 and y 99, the white ones at x 300 and y 200. The white lines
    // begin at 101, which is why (300, 100) and (100, 200) are still grey below.
    for (POINT p : {POINT{99, 99}, POINT{99, 199}, POINT{299, 99}})
        EXPECT_EQ(At(p.x, p.y), kBlack) << "top and left line at " << p.x << ", " << p.y;
    for (POINT p : {POINT{300, 101}, POINT{300, 200}, POINT{101, 200}})
        EXPECT_EQ(At(p.x, p.y), kWhite) << "right and bottom line at " << p.x << ", " << p.y;
    for (POINT p : {POINT{98, 150}, POINT{301, 150}, POINT{150, 98}, POINT{150, 201},
                    POINT{300, 100}, POINT{100, 200}, POINT{0, 0}, POINT{399, 299}})
        EXPECT_EQ(At(p.x, p.y), kLightGrey) << "pane at " << p.x << ", " << p.y;
}

TEST_F(SurfaceFrame, DraggingAPictureSmallerThanThePaneMovesNothing) {
    MakePatternSurface(200, 100);
    ShowSurface(KindJpeg);
    testdrv::Drag(Shell.ViewPane, {200, 150}, {150, 120});
    testdrv::Pump();
    EXPECT_EQ(ShownAt(100, 100), Spot(0, 0));
    EXPECT_EQ(At(99, 150), kBlack);
    EXPECT_EQ(At(300, 150), kWhite);
}

TEST_F(SurfaceFrame, ASurfaceWithoutAPictureShowsOnlyTheGreyPane) {
    // Only the header is changed and NewSurface is not called, so the paint has to go by the zero
    // size.
    SetHeader(0, 0, 24);
    ShowSurface(KindJpeg);
    for (POINT p : {POINT{199, 149}, POINT{200, 150}, POINT{0, 0}})
        EXPECT_EQ(At(p.x, p.y), kLightGrey) << p.x << ", " << p.y;
}

} // namespace
