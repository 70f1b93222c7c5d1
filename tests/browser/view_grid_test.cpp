/*
 * Checks how the thumbnail grid scrolls and when its scroll bar shows. The tests fill the folder
 * before Start, switch to thumbnails and size the view pane so that a known number of cells fits.
 * Scroll requests then go to the pane as messages, and the grid's first entry is compared with the
 * bar's position. The client width tells whether the bar is there, since a visible bar narrows it.
 */
#include "browser/thumb_switch.h"
#include "shell/startup.h"
#include "state/browsing_state.h"
#include "tests/decode/surface_fixture.h"
#include "tests/program/program_fixture.h"
#include "thumbs/grid_layout.h"

#include <string>

namespace {

using namespace surface_test;
using testdrv::Pump;

class ViewGrid : public ProgramTest {
  protected:
    void Files(int count) {
        for (int i = 0; i < count; ++i)
            MakeFile("file" + std::to_string(100 + i) + ".txt", 1);
    }

    int ClientWidth() {
        RECT client;
        GetClientRect(Shell.ViewPane, &client);
        return client.right;
    }
};

struct ScrollStep {
    int request, position, gridTop;
};

TEST_F(ViewGrid, ThirtyEntriesInFiveByThreeCellsScrollOneEntryAtATimeFromZeroToFifteen) {
    Files(30);
    Start();
    ToggleThumbnails();
    SizeViewPane(360, 220, true);
    ASSERT_EQ(ClientWidth(), 360) << "the scroll bar is shown";
    // Five by three cells give 15 places, and the capacity is one less. The range ends at 30 - 15
    // = 15, where the last entries fill the grid.
    EXPECT_EQ(GridCapacity, 14);
    int low = -1, high = -1;
    GetScrollRange(Shell.ViewPane, SB_VERT, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 15);

    // The steps build on one another: the page down stops at 15, a line up gives 14, and tracking
    // to 7 holds although the thumb's final position says 3.
    const ScrollStep steps[] = {
        {SB_PAGEDOWN, 0, 15},     {SB_LINEDOWN, 0, 15}, {SB_LINEUP, 0, 14}, {SB_THUMBTRACK, 7, 7},
        {SB_THUMBPOSITION, 3, 7}, {SB_PAGEUP, 0, 0},    {SB_LINEUP, 0, 0},  {SB_LINEDOWN, 0, 1},
    };
    for (const ScrollStep& step : steps) {
        SendMessageA(Shell.ViewPane, WM_VSCROLL,
                     MAKEWPARAM(static_cast<WORD>(step.request), static_cast<WORD>(step.position)),
                     0);
        Pump();
        EXPECT_EQ(Browse.GridTop, step.gridTop) << "request " << step.request;
        EXPECT_EQ(GetScrollPos(Shell.ViewPane, SB_VERT), step.gridTop);
    }

    // The last step left the grid at 1, so 0 shows the reset.
    SizeViewPane(300, 220, true);
    EXPECT_EQ(Browse.GridTop, 0) << "a resize starts the grid again";
    EXPECT_EQ(GridCapacity, 4 * 3 - 1);
}

TEST_F(ViewGrid, TheScrollBarIsHiddenInPictureModeAndWhileAllEntriesFit) {
    Files(15);
    Start();
    SizeViewPane(360, 220);
    const int bare = ClientWidth();
    ToggleThumbnails();
    Pump();
    EXPECT_EQ(ClientWidth(), bare) << "15 entries fit 5 x 3 cells";
    MakeFile("one-more.txt", 1);
    RestartPoint();
    Pump();
    EXPECT_LT(ClientWidth(), bare) << "16 entries need the bar";
    ToggleThumbnails();
    Pump();
    EXPECT_EQ(ClientWidth(), bare) << "picture mode";
}

} // namespace
