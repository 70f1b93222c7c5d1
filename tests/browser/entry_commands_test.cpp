// Marking the current entry, and opening it with Enter.
#include "browser/key_commands.h"
#include "catalog/file_entry.h"
#include "resources/resource_ids.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "tests/driver/opener_stand_in.h"
#include "tests/program/program_fixture.h"

#include <string>

namespace {

// The row backgrounds: white for a plain row, light grey for a marked one, grey for the current
// one, black for one both current and marked.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Takes a visible row, not an entry, so the two agree only while ListTop is 0.
COLORREF RowBackground(int row) {
    return testdrv::Pixel(Shell.ListPane, 17, row * kListRowHeight + 6);
}

class EntryCommands : public ProgramTest {
  protected:
    // c:\sub lists "..", the folder "inner" and the file "f", and is current.
    void StartInSub() {
        MakeDirectory("sub");
        MakeDirectory("sub/inner");
        MakeFile("sub/f", 1);
        // Written before Start, so that LastDir is already there when the settings are read and
        // the program opens in c:\sub.
        testdrv::Sandbox::WriteFile(sandbox.WindowsDirectory() + "/ruvimo.ini",
                                    "[Prefs]\nLastDir=c:\\sub\n");
        Start();
        // The tests rely on these places: 0 is "..", 1 is "inner" and 2 is "f".
        ASSERT_EQ(Table.Count, 3);
    }
};

TEST_F(EntryCommands, InsertFlipsTheMarkOfAFileOnly) {
    StartInSub();
    // Two presses on the file put it back to unmarked; the folder and the parent stay unmarked
    // after one.
    const struct {
        int index;
        int presses;
        bool marked;
    } cases[] = {{2, 1, true}, {2, 2, false}, {1, 1, false}, {0, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Table.storage[c.index].Name + std::string(" pressed ") +
                     std::to_string(c.presses));
        Table.CurrentIndex = c.index;
        // The first case leaves the file marked, and the second must start without that mark.
        Table.storage[c.index].Marked = 0;
        InvalidateRect(Shell.ListPane, nullptr, FALSE);
        testdrv::Pump();
        for (int i = 0; i < c.presses; ++i)
            HandleKey(VK_INSERT);
        EXPECT_EQ(Table.storage[c.index].Marked != 0, c.marked);
        testdrv::Pump();
        EXPECT_EQ(RowBackground(c.index), c.marked ? kBlack : kGrey);
    }
}

TEST_F(EntryCommands, MarksOfTheMenuItemsShowInTheRowColours) {
    StartInSub();
    // The folder is made current so that the file's row first shows the colour of a mark alone.
    Table.CurrentIndex = 1;
    SendMessageA(Shell.MainWindow, WM_COMMAND, CmdMarkAll, 0);
    testdrv::Pump();
    EXPECT_EQ(RowBackground(0), kWhite) << "the parent entry takes no mark";
    EXPECT_EQ(RowBackground(1), kGrey) << "nor does a folder";
    EXPECT_EQ(RowBackground(2), kLightGrey);
    HandleKey(VK_DOWN);
    testdrv::Pump();
    EXPECT_EQ(RowBackground(2), kBlack) << "current and marked";
    SendMessageA(Shell.MainWindow, WM_COMMAND, CmdUnmarkAll, 0);
    testdrv::Pump();
    EXPECT_EQ(RowBackground(2), kGrey);
}

TEST_F(EntryCommands, EnterOnTheParentShowsItFromTheFirstRowAndLoadsTheView) {
    // Files in the root, the parent of c:\sub, make its list long. Both tops are then set to 2, so
    // that the zeros expected after Enter show a real reset.
    for (int i = 0; i < 60; ++i)
        MakeFile("f" + std::to_string(100 + i), 1);
    StartInSub();
    Browse.ListTop = 2;
    Browse.GridTop = 2;
    Table.CurrentIndex = 0;
    testdrv::Pump();
    // Cleared after the pump, so that a true value below can come only from Enter.
    Browse.LoadPending = false;
    HandleKey(VK_RETURN);
    EXPECT_STREQ(Shell.CurrentDirectory, "c:\\");
    EXPECT_EQ(Browse.ListTop, 0);
    EXPECT_EQ(Browse.GridTop, 0);
    EXPECT_TRUE(Browse.LoadPending);
    testdrv::Pump();
    EXPECT_FALSE(Browse.LoadPending) << "the view's paint loaded the new current entry";
    EXPECT_EQ(RowBackground(Table.CurrentIndex), kGrey);
}

TEST_F(EntryCommands, EnterOnAFolderEntersIt) {
    StartInSub();
    Table.CurrentIndex = 1;
    HandleKey(VK_RETURN);
    EXPECT_STREQ(Shell.CurrentDirectory, "c:\\sub\\inner");
    // An empty folder still lists its parent entry.
    EXPECT_EQ(Table.Count, 1);
}

TEST_F(EntryCommands, EnterOnAFileOpensItWithTheDesktopsApplication) {
    testdrv::OpenerStandIn opener(sandbox);
    StartInSub();
    Table.CurrentIndex = 2;
    HandleKey(VK_RETURN);
    EXPECT_EQ(opener.Opened(), sandbox.Home() + "/sub/f");
    EXPECT_STREQ(Shell.CurrentDirectory, "c:\\sub") << "the list stays where it was";
}

} // namespace
