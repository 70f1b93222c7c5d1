// The wheel over the list scrolls three rows a notch, over the thumbnail grid a row of cells;
// fractions of a notch add up; the ends hold. Turns arrive as Qt wheel events on the panes'
// own widgets, as a mouse gives them.
#include "browser/thumb_switch.h"
#include "state/browsing_state.h"
#include "tests/browser/wheel_turn.h"
#include "tests/decode/surface_fixture.h"
#include "tests/program/program_fixture.h"

#include <string>

namespace {

using wheel_test::Turn;

class MouseWheel : public ProgramTest {
  protected:
    void Files(int count) {
        for (int i = 0; i < count; ++i)
            MakeFile("file" + std::to_string(100 + i) + ".txt", 1);
    }
};

struct WheelStep {
    int delta;
    int top;
};

TEST_F(MouseWheel, OverTheListANotchScrollsThreeRowsAndTheEndsHold) {
    Files(60);
    Start();
    const int last = Table.Count - Browse.ListSpan - 1;
    ASSERT_GT(last, 9);
    const WheelStep steps[] = {
        {-120, 3}, {-60, 3}, {-60, 6}, {120, 3}, {1200, 0}, {-12000, last}, {120, last - 3},
    };
    for (const WheelStep& step : steps) {
        Turn(Shell.ListPane, step.delta);
        EXPECT_EQ(Browse.ListTop, step.top) << "after a turn of " << step.delta;
        EXPECT_EQ(GetScrollPos(Shell.ListPane, SB_VERT), step.top);
    }
    EXPECT_EQ(Table.CurrentIndex, 0) << "the wheel scrolls, it does not select";
}

TEST_F(MouseWheel, OverTheGridANotchScrollsOneRowOfCellsAndInPictureModeNothing) {
    Files(30);
    Start();
    Turn(Shell.ViewPane, -120);
    EXPECT_EQ(Browse.GridTop, 0) << "no grid";
    EXPECT_EQ(Browse.ListTop, 0) << "the list is not the pane under the pointer";
    ToggleThumbnails();
    surface_test::SizeViewPane(360, 220, true); // five columns, entries 0 to 15 at the top
    const WheelStep steps[] = {{-120, 5}, {-240, 15}, {-120, 15}, {120, 10}, {600, 0}};
    for (const WheelStep& step : steps) {
        Turn(Shell.ViewPane, step.delta);
        EXPECT_EQ(Browse.GridTop, step.top) << "after a turn of " << step.delta;
        EXPECT_EQ(GetScrollPos(Shell.ViewPane, SB_VERT), step.top);
    }
}

} // namespace
