/*
 * Checks dragging a picture that is larger than its pane. Show fills the surface with a pattern
 * whose colour tells the picture point, so comparing ShownAt for a pane pixel with Spot for a
 * picture point reveals the current offset. The drags send mouse messages to the pane, and the
 * last test also checks that a pan and the decoder take turns at drawing.
 */
#include "catalog/file_kind.h"
#include "state/browsing_state.h"
#include "state/view_state.h"
#include "tests/decode/surface_fixture.h"
#include "tests/program/program_fixture.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace surface_test;
using testdrv::Drag;
using testdrv::Pixel;
using testdrv::Pump;

// A 400 x 300 pane showing a picture of the pattern.
class ViewPan : public ProgramTest {
  protected:
    void SetUp() override {
        testdrv::Sandbox::WriteFile(sandbox.Home() + "/big.jpg", kJpegBytes);
        Start();
        SizeViewPane(400, 300);
        Show(1000, 800);
    }

    void Show(int width, int height) {
        MakePatternSurface(width, height);
        ShowSurface(KindJpeg);
    }

    void DragBy(POINT from, POINT to, unsigned keys = 0) {
        Drag(Shell.ViewPane, from, to, keys);
        Pump();
    }
};

// The furthest offset is the picture's size less the pane's, here 600 across and 500 down, and the
// nearest is 0.
TEST_F(ViewPan, ThePictureFollowsTheMouseAndStopsAtItsEdges) {
    EXPECT_EQ(ShownAt(0, 0), Spot(0, 0));
    EXPECT_EQ(ShownAt(399, 299), Spot(399, 299));

    DragBy({200, 150}, {150, 120}); // 50 left, 30 up: more of the right and bottom
    EXPECT_EQ(ShownAt(0, 0), Spot(50, 30));
    EXPECT_EQ(ShownAt(200, 150), Spot(250, 180));
    EXPECT_EQ(ShownAt(399, 299), Spot(449, 329));
    EXPECT_EQ(ShownAt(399, 0), Spot(449, 30)) << "the uncovered right strip";
    EXPECT_EQ(ShownAt(0, 299), Spot(50, 329)) << "the uncovered bottom strip";

    DragBy({150, 120}, {230, 200}); // 80 right and down: only 50 and 30 are left
    EXPECT_EQ(ShownAt(0, 0), Spot(0, 0));
    EXPECT_EQ(ShownAt(399, 299), Spot(399, 299));
    EXPECT_EQ(ShownAt(0, 150), Spot(0, 150)) << "the uncovered left strip";
}

TEST_F(ViewPan, APictureOneColumnWiderThanThePaneMovesByOneColumn) {
    // 401 - 400 leaves one column to move and 300 - 300 leaves no row, so a drag of 50 both ways
    // ends at (1, 0).
    Show(401, 300);
    DragBy({200, 150}, {150, 100});
    EXPECT_EQ(ShownAt(0, 0), Spot(1, 0));
    EXPECT_EQ(ShownAt(399, 299), Spot(400, 299));
}

TEST_F(ViewPan, OnlyTheLeftButtonAloneDrags) {
    for (unsigned keys : {MK_SHIFT, MK_CONTROL, MK_RBUTTON}) {
        DragBy({200, 150}, {150, 120}, keys);
        EXPECT_EQ(ShownAt(0, 0), Spot(0, 0)) << "keys " << keys;
    }
}

TEST_F(ViewPan, ARepaintAfterADragStartsAgainFromTheTopLeftCorner) {
    DragBy({200, 150}, {150, 120});
    ASSERT_EQ(ShownAt(0, 0), Spot(50, 30));
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
    Pump();
    EXPECT_EQ(ShownAt(0, 0), Spot(0, 0));
    EXPECT_EQ(ShownAt(399, 299), Spot(399, 299));
    // Ten pixels from a fresh start show column 10. Had the repaint reset only the image and not
    // the offset, column 60 would appear.
    DragBy({200, 150}, {190, 150});
    EXPECT_EQ(ShownAt(0, 0), Spot(10, 0));
}

struct StillCase {
    std::int32_t kind;
    bool thumbMode;
};

TEST_F(ViewPan, NothingButAPictureInPictureModeIsDragged) {
    const StillCase cases[] = {{KindIcons, false}, {KindDirectory, false}, {KindJpeg, true}};
    for (const StillCase& c : cases) {
        // Set directly and not through ToggleThumbnails, so only the flag differs from picture
        // mode.
        Browse.ThumbMode = c.thumbMode;
        ShowSurface(c.kind);
        // The pane must be blank before the drag, or the checks after it would prove nothing.
        ASSERT_EQ(Pixel(Shell.ViewPane, 0, 0), kLightGrey) << "kind " << c.kind;
        DragBy({200, 150}, {150, 120});
        EXPECT_EQ(Pixel(Shell.ViewPane, 0, 0), kLightGrey) << "kind " << c.kind;
        EXPECT_EQ(Pixel(Shell.ViewPane, 399, 299), kLightGrey) << "kind " << c.kind;
    }
}

TEST_F(ViewPan, APanWaitsWhileTheDecoderHoldsThePane) {
    ClaimBlit();
    std::atomic<bool> released = false;
    std::thread decoder([&released] {
        // The delay lets the mouse messages below arrive while the pane is still claimed.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Set before the release: in the other order the pan could finish between the two steps
        // and the check would read false.
        released = true;
        ReleaseBlit();
    });
    // SendMessageA returns only after the message has been handled, so the pan is over when the
    // flag is read.
    SendMessageA(Shell.ViewPane, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 150));
    SendMessageA(Shell.ViewPane, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 150));
    EXPECT_TRUE(released) << "the pan drew while the decoder held the pane";
    decoder.join();
    EXPECT_EQ(View.BlitBusy, 0) << "the pan gives the pane back";
    // The move from x = 200 to 150 gives an offset of 50, so the pan was delayed and not dropped.
    EXPECT_EQ(ShownAt(0, 0), Spot(50, 0));
}

} // namespace
