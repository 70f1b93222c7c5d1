// Walking the list with the keyboard: steps and pages, where they leave the current entry
// and the first visible row, and whether the view is asked to load.
#include "browser/key_commands.h"
#include "catalog/file_entry.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "tests/program/program_fixture.h"

#include <cstdio>
#include <ostream>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);

// Plain files in a drive root, so that entry i is file i: more than the list shows, so that its
// scroll bar is there from the start (showing it later would lay the list out afresh). ListSpan
// is then set to the case's.
constexpr int kFiles = 60;

// A point of visible row r between the kind icon and the name, which no text covers.
COLORREF RowBackground(int row) {
    return testdrv::Pixel(Shell.ListPane, 17, row * kListRowHeight + 6);
}

struct WalkCase {
    const char* name;
    int key;
    int span, top, current; // before the key
    int wantTop, wantCurrent;
    bool wantLoad; // the view is told to load the entry
};

void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

const WalkCase kWalks[] = {
    {"PageDownFromTheFirstMakesTheLastVisibleRowCurrent", VK_NEXT, 9, 0, 0, 0, 9, true},
    {"PageUpFromFiveMakesTheFirstEntryCurrentAndFirst", VK_PRIOR, 9, 0, 5, 0, 0, true},
    {"PageUpMakesTheNewEntryTheFirstRow", VK_PRIOR, 9, 16, 25, 16, 16, true},
    {"PageDownStopsAtTheLastEntryShownLast", VK_NEXT, 9, 46, 55, 50, 59, true},
    {"PageDownOnTheLastEntryDoesNothing", VK_NEXT, 9, 50, 59, 50, 59, false},
    {"UpOnTheFirstEntryDoesNothing", VK_UP, 9, 0, 0, 0, 0, false},
    {"LeftOnTheFirstEntryDoesNothing", VK_LEFT, 9, 0, 0, 0, 0, false},
    {"DownOnTheLastEntryDoesNothing", VK_DOWN, 9, 50, 59, 50, 59, false},
    {"DownMovesOneEntry", VK_DOWN, 9, 0, 3, 0, 4, true},
    {"RightMovesOneEntry", VK_RIGHT, 9, 0, 3, 0, 4, true},
    {"UpMovesOneEntryBack", VK_UP, 9, 0, 3, 0, 2, true},
    {"DownFromTheLastVisibleRowScrollsByOne", VK_DOWN, 9, 0, 9, 1, 10, true},
    {"UpFromTheFirstVisibleRowScrollsByOne", VK_UP, 9, 5, 5, 4, 4, true},
    // The current row scrolled out of view above the visible rows.
    {"UpAwayFromTheVisibleRowsScrollsTowardsThem", VK_UP, 9, 10, 2, 9, 1, true},
    {"DownTowardsTheVisibleRowsScrollsNothing", VK_DOWN, 9, 10, 2, 10, 3, true},
    {"HomeIsNoCommand", VK_HOME, 9, 5, 7, 5, 7, false},
    {"EndIsNoCommand", VK_END, 9, 5, 7, 5, 7, false},
    {"BackspaceIsNoCommand", VK_BACK, 9, 5, 7, 5, 7, false},
};

class KeyWalk : public ProgramTest, public testing::WithParamInterface<WalkCase> {
  protected:
    void SetUp() override {
        for (int i = 0; i < kFiles; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "f%02d.txt", i);
            MakeFile(name, 4);
        }
        Start();
        ASSERT_EQ(Table.Count, kFiles);
    }
};

TEST_P(KeyWalk, MovesTheSelection) {
    const WalkCase& c = GetParam();
    Browse.ListSpan = c.span;
    Browse.ListTop = c.top;
    Table.CurrentIndex = c.current;
    InvalidateRect(Shell.ListPane, nullptr, FALSE);
    testdrv::Pump();
    Browse.LoadPending = false;

    HandleKey(c.key);
    EXPECT_EQ(Table.CurrentIndex, c.wantCurrent);
    EXPECT_EQ(Browse.ListTop, c.wantTop);
    EXPECT_EQ(Browse.LoadPending, c.wantLoad);
    RECT update;
    EXPECT_EQ(GetUpdateRect(Shell.ViewPane, &update, FALSE) != FALSE, c.wantLoad)
        << "the view repaints exactly when it loads";

    testdrv::Pump();
    const int row = c.wantCurrent - c.wantTop;
    if (row >= 0 && row <= c.span) {
        EXPECT_EQ(RowBackground(row), kGrey) << "the current row";
    }
    const int before = c.current - c.wantTop;
    if (c.current != c.wantCurrent && before >= 0 && before <= c.span) {
        EXPECT_EQ(RowBackground(before), kWhite) << "the row left";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyWalk, testing::ValuesIn(kWalks),
                         [](const testing::TestParamInfo<WalkCase>& walk) {
                             return std::string(walk.param.name);
                         });

using KeyCommands = ProgramTest;

TEST_F(KeyCommands, DoNothingOnAnEmptyList) {
    Start();
    ASSERT_EQ(Table.Count, 0);
    for (int key : {VK_DOWN, VK_UP, VK_NEXT, VK_PRIOR, VK_INSERT, VK_DELETE, VK_RETURN, VK_F2})
        HandleKey(key);
    testdrv::Pump();
    EXPECT_EQ(Table.CurrentIndex, 0);
    EXPECT_EQ(Browse.ListTop, 0);
}

} // namespace
