/*
 * Checks how a point in the view pane becomes a selected entry and how the grid draws the caption
 * under each cell. The fixture shows six small files in thumbnail mode. The tests either send
 * clicks, pump the messages and read the Table and Browse globals, or call the caption drawing
 * directly and read pixels back from the pane. Cells are 68 pixels apart, so a pane of 300 x 200
 * holds four columns and two rows.
 */
#include "browser/thumb_cells.h"
#include "browser/thumb_switch.h"
#include "state/browsing_state.h"
#include "state/view_drawing.h"
#include "tests/decode/surface_fixture.h"
#include "tests/program/program_fixture.h"
#include "thumbs/grid_captions.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using namespace surface_test;
using testdrv::Click;
using testdrv::Pixel;
using testdrv::Pump;

// Six entries a.txt .. f.txt in the grid of a pane of 4 x 2 cells.
class ViewCells : public ProgramTest {
  protected:
    void SetUp() override {
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt"})
            MakeFile(name, 1);
        Start();
        SizeViewPane(300, 200);
        ToggleThumbnails();
        Pump();
    }
};

struct CellCase {
    int x, y, gridTop, expected;
};

TEST_F(ViewCells, AClickSelectsTheEntryOfTheCellUnderIt) {
    // The expected entry is GridTop + y / 68 * 4 + x / 68 in whole numbers, held to the last
    // entry. So x = 290 gives column 4, which runs on into entry 4, and y = 150 gives row 2, entry
    // 8, cut to 5.
    const CellCase cases[] = {
        {70, 10, 0, 1},  // between the first two frames: cells ignore the grid's margin
        {290, 10, 0, 4}, // right of the last whole column: the next row's first cell
        {10, 80, 0, 4},  {10, 150, 0, 5}, // below the last cell: the last entry
        {70, 10, 1, 2},                   // counted from GridTop
    };
    for (const CellCase& c : cases) {
        // Every case starts from entry 0, which is also what PreviousIndex must hold after the
        // click.
        Table.CurrentIndex = 0;
        Browse.GridTop = c.gridTop;
        Click(Shell.ViewPane, c.x, c.y);
        Pump();
        EXPECT_EQ(Table.CurrentIndex, c.expected) << c.x << ", " << c.y;
        EXPECT_EQ(Browse.PreviousIndex, 0);
    }
}

TEST_F(ViewCells, TheSelectionMovesTheCaptionHighlightWithoutALoad) {
    ASSERT_EQ(Pixel(Shell.ViewPane, 61, 66), kBlack) << "entry 0 starts selected";
    // Cleared by hand, so that a flag set after the click could come only from the selection.
    Browse.LoadPending = false;
    Click(Shell.ViewPane, 70, 10);
    Pump();
    EXPECT_EQ(Pixel(Shell.ViewPane, 61, 66), kLightGrey);
    // 129 is 61 + 68, the same spot in the caption of the next cell.
    EXPECT_EQ(Pixel(Shell.ViewPane, 129, 66), kBlack);
    EXPECT_FALSE(Browse.LoadPending);
    EXPECT_TRUE(Browse.ThumbMode);
}

TEST_F(ViewCells, TheRightButtonSelectsTheCellFirst) {
    Click(Shell.ViewPane, 150, 10, true);
    Pump();
    EXPECT_EQ(Table.CurrentIndex, 2);
    EXPECT_EQ(Browse.PreviousIndex, 0);
}

TEST_F(ViewCells, APaneWithoutAWholeCellSelectsNothing) {
    // 50 pixels are less than one cell of 68, first across and then down.
    for (SIZE pane : {SIZE{50, 200}, SIZE{300, 50}}) {
        SizeViewPane(pane.cx, pane.cy);
        Table.CurrentIndex = 2;
        Click(Shell.ViewPane, 20, 20);
        Click(Shell.ViewPane, 20, 20, true);
        Pump();
        EXPECT_EQ(Table.CurrentIndex, 2) << pane.cx << " x " << pane.cy;
        EXPECT_EQ(CellAt(20, 20), -1);
    }
}

// Captions: entry 5 of a 300-pixel pane (4 columns) lies in the second column of row two.
TEST_F(ViewCells, ACaptionBandLiesUnderItsCell) {
    // Entry 5 is in column 1 of row 1, so its band runs from 68 + 5 = 73 to 130 across and from 68
    // + 56 = 124 to 135 down. The first four points are its corners, the next four lie one pixel
    // outside each side.
    DrawThumbCaption(5, true);
    for (POINT p : {POINT{73, 124}, POINT{73, 135}, POINT{130, 124}, POINT{130, 135}})
        EXPECT_EQ(Pixel(Shell.ViewPane, p.x, p.y), kBlack) << p.x << ", " << p.y;
    for (POINT p : {POINT{72, 130}, POINT{131, 130}, POINT{73, 123}, POINT{73, 136}})
        EXPECT_EQ(Pixel(Shell.ViewPane, p.x, p.y), kLightGrey) << p.x << ", " << p.y;
}

// The pixels of a strip under the first row of cells, cleared before draw runs.
template <typename Draw> std::vector<COLORREF> StripAfter(Draw draw) {
    // The bands of the first row cover y 56 to 67, so the strip holds them with a margin above and
    // below.
    const RECT strip = {0, 50, 200, 70};
    FillRect(ViewContext(), &strip, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    draw();
    std::vector<COLORREF> pixels;
    for (int y = strip.top; y < strip.bottom; ++y)
        for (int x = strip.left; x < strip.right; ++x)
            pixels.push_back(Pixel(Shell.ViewPane, x, y));
    return pixels;
}

struct CaptionCase {
    const char* name;
    const char* shown;
};

TEST_F(ViewCells, ACaptionShowsTheFirstEightCharactersAndTwoDotsFromEightOn) {
    // abcd.jpg has exactly eight characters and still gets the dots, while abc.jpg with seven does
    // not.
    const CaptionCase cases[] = {
        {"abcdefghij.jpg", "abcdefgh.."},
        {"abcd.jpg", "abcd.jpg.."},
        {"abc.jpg", "abc.jpg"},
    };
    for (const CaptionCase& c : cases) {
        std::snprintf(Table.storage[0].Name, sizeof Table.storage[0].Name, "%s", c.name);
        const auto caption = StripAfter([] { DrawThumbCaption(0, false); });
        const auto expected = StripAfter([&c] {
            SetTextColor(ViewContext(), RGB(0, 0, 0));
            TextOutA(ViewContext(), 5 + 3, 54, c.shown, static_cast<int>(std::strlen(c.shown)));
        });
        EXPECT_EQ(caption, expected) << c.name << " should read " << c.shown;
        // Two blank strips would also compare equal, so the caption must differ from an untouched
        // strip.
        EXPECT_NE(caption, StripAfter([] {})) << "some text is drawn";
    }
}

} // namespace
