/*
 * Checks what a double click in the view pane does in each mode: in the grid a folder cell enters
 * the folder and a picture cell switches to the picture, while in picture mode the click brings
 * the grid back. The tests go through real mouse messages and then read the Shell, Browse and
 * Table globals.
 */
#include "browser/thumb_switch.h"
#include "catalog/file_kind.h"
#include "state/browsing_state.h"
#include "tests/decode/surface_fixture.h"
#include "tests/program/program_fixture.h"

#include <string>

namespace {

using namespace surface_test;
using testdrv::DoubleClick;
using testdrv::Pump;

// A folder "sub" holding inner.gif beside pic.gif, in a pane of 4 x 2 cells.
class ViewDoubleClick : public ProgramTest {
  protected:
    void SetUp() override {
        MakeDirectory("sub");
        testdrv::Sandbox::WriteFile(sandbox.Home() + "/sub/inner.gif", kGifBytes);
        testdrv::Sandbox::WriteFile(sandbox.Home() + "/pic.gif", kGifBytes);
        Start();
        SizeViewPane(300, 200);
    }

    void EnterGrid() {
        ToggleThumbnails();
        Pump();
    }

    void DoubleClickCell(int index) {
        // A failed assertion returns from this helper only, and the calling test goes on.
        ASSERT_GE(index, 0);
        // Aims inside the cell: index 5 is column 1 of row 1, so the point is (98, 98). GridTop is
        // not added, so this holds only while the grid starts at entry 0.
        DoubleClick(Shell.ViewPane, index % 4 * 68 + 30, index / 4 * 68 + 30);
        Pump();
    }
};

TEST_F(ViewDoubleClick, AFolderCellOpensTheFolderInTheGridAndTheParentCellGoesBack) {
    EnterGrid();
    DoubleClickCell(EntryNamed("sub"));
    EXPECT_STREQ(Shell.CurrentDirectory, "c:\\sub");
    EXPECT_TRUE(Browse.ThumbMode);
    EXPECT_EQ(Browse.GridTop, 0);
    EXPECT_EQ(Browse.ListTop, 0);
    ASSERT_GE(EntryNamed("inner.gif"), 0);

    DoubleClickCell(EntryNamed(".."));
    EXPECT_STREQ(Shell.CurrentDirectory, "c:\\");
    EXPECT_TRUE(Browse.ThumbMode);
    EXPECT_GE(EntryNamed("pic.gif"), 0);
}

TEST_F(ViewDoubleClick, APictureCellSwitchesToThePictureAndLoadsIt) {
    EnterGrid();
    const int pic = EntryNamed("pic.gif");
    Table.storage[pic].Kind = KindUnknown;
    DoubleClickCell(pic);
    EXPECT_FALSE(Browse.ThumbMode);
    EXPECT_EQ(Table.CurrentIndex, pic);
    EXPECT_FALSE(Browse.LoadPending) << "the paint has loaded it";
    EXPECT_EQ(Table.storage[pic].Kind, KindGif) << "identified afresh by the load";
}

TEST_F(ViewDoubleClick, InPictureModeItSwitchesToTheGridWhereItWas) {
    Browse.GridTop = 1;
    DoubleClick(Shell.ViewPane, 100, 100);
    Pump();
    EXPECT_TRUE(Browse.ThumbMode);
    EXPECT_EQ(Browse.GridTop, 1);
}

} // namespace
