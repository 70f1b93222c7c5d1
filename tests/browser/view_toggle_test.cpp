/*
 * Checks that the switch to the grid and back leaves the picture pending, and that the next paint
 * then loads it. ToggleThumbnails only changes flags that the tests read at once; Pump lets the
 * paint act on them.
 */
#include "browser/thumb_switch.h"
#include "catalog/file_kind.h"
#include "state/browsing_state.h"
#include "tests/decode/surface_fixture.h"
#include "tests/program/program_fixture.h"

namespace {

using namespace surface_test;
using testdrv::Pixel;
using testdrv::Pump;

class ViewToggle : public ProgramTest {};

TEST_F(ViewToggle, SwitchingTwiceReturnsToThePictureAndLoadsItAgain) {
    testdrv::Sandbox::WriteFile(sandbox.Home() + "/pic.gif", kGifBytes);
    Start();
    SizeViewPane(400, 300);
    MakePatternSurface(200, 100);
    ShowSurface(KindGif);

    ToggleThumbnails();
    EXPECT_TRUE(Browse.ThumbMode);
    EXPECT_FALSE(Browse.LoadPending);
    Pump();
    EXPECT_EQ(Pixel(Shell.ViewPane, 150, 150), kLightGrey) << "the grid replaces the picture";

    // With the kind cleared, KindGif at the end can come only from a new load.
    Table.storage[Table.CurrentIndex].Kind = KindUnknown;
    ToggleThumbnails();
    EXPECT_FALSE(Browse.ThumbMode);
    EXPECT_TRUE(Browse.LoadPending);
    Pump();
    EXPECT_FALSE(Browse.LoadPending);
    EXPECT_EQ(Table.storage[Table.CurrentIndex].Kind, KindGif) << "the paint loaded it";
}

} // namespace
