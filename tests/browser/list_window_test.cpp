/*
 * Drives the list pane of the running program with clicks and window messages, then checks the
 * result in the pane's pixels and in the shared Table, Browse and Shell state. Files are written
 * before the Start that is to list them, and the row numbers follow from their sorted names.
 * Painting waits for the message loop, so Pump has to run between a change and a look at the
 * pixels. A message sent with SendMessageA is handled before the call returns, and its effects on
 * the state can be checked without Pump.
 */
#include "catalog/file_entry.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "tests/program/program_fixture.h"

#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testdrv::Pixel;
using testdrv::Pump;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A point of row r between the kind icon and the name, which no text covers.
COLORREF RowBackground(int row) {
    return Pixel(Shell.ListPane, 17, row * kListRowHeight + 6);
}

LPARAM RowPoint(int row) {
    return MAKELPARAM(30, static_cast<WORD>(row * kListRowHeight + 3));
}

class ListWindow : public ProgramTest {
  protected:
    void Files(int count) {
        // Counting from 100 keeps three digits in the names up to 900 files, so sorting by name
        // gives the order of creation.
        for (int i = 0; i < count; ++i)
            MakeFile("file" + std::to_string(100 + i) + ".txt", 10);
    }
};

TEST_F(ListWindow, RowColoursShowTheCurrentAndTheMarkedEntries) {
    Files(4);
    Start();
    ASSERT_EQ(Table.Count, 4);
    Table.storage[1].Marked = 1;
    Table.storage[2].Marked = 1;
    Table.CurrentIndex = 2;
    // The marks and the index are set directly in the state, which asks for no repaint, so the
    // test has to.
    InvalidateRect(Shell.ListPane, nullptr, FALSE);
    Pump();
    EXPECT_EQ(RowBackground(0), kWhite);
    EXPECT_EQ(RowBackground(1), kLightGrey) << "marked";
    EXPECT_EQ(RowBackground(2), kBlack) << "current and marked";
    Table.CurrentIndex = 3;
    InvalidateRect(Shell.ListPane, nullptr, FALSE);
    Pump();
    EXPECT_EQ(RowBackground(3), kGrey) << "current";
    EXPECT_EQ(RowBackground(4), kWhite) << "below the last row";
}

TEST_F(ListWindow, AClickSelectsAndRedrawsTheTwoRowsAndLoadsTheView) {
    Files(4);
    Start();
    testdrv::Click(Shell.ListPane, 40, 2 * kListRowHeight + 5);
    Pump();
    EXPECT_EQ(Table.CurrentIndex, 2);
    EXPECT_EQ(Browse.PreviousIndex, 0);
    // Nothing here invalidates the pane, so the click itself has to repaint both the row left and
    // the row entered.
    EXPECT_EQ(RowBackground(0), kWhite);
    EXPECT_EQ(RowBackground(2), kGrey);
}

TEST_F(ListWindow, AClickBelowTheLastEntrySelectsTheLastEntry) {
    Files(3);
    Start();
    testdrv::Click(Shell.ListPane, 40, 10 * kListRowHeight);
    Pump();
    EXPECT_EQ(Table.CurrentIndex, 2);
}

TEST_F(ListWindow, ClickingTheCurrentRowDoesNotReloadTheView) {
    Files(3);
    Start();
    Browse.LoadPending = false;
    // Sent and not pumped: the loop would paint the view and empty the update region that
    // GetUpdateRect looks at.
    SendMessageA(Shell.ListPane, WM_LBUTTONDOWN, MK_LBUTTON, RowPoint(0));
    RECT update;
    EXPECT_FALSE(Browse.LoadPending);
    EXPECT_FALSE(GetUpdateRect(Shell.ViewPane, &update, FALSE));
    SendMessageA(Shell.ListPane, WM_LBUTTONDOWN, MK_LBUTTON, RowPoint(1));
    EXPECT_TRUE(Browse.LoadPending);
    EXPECT_TRUE(GetUpdateRect(Shell.ViewPane, &update, FALSE));
}

TEST_F(ListWindow, MouseOnAnEmptyListTouchesNoEntry) {
    Start();
    ASSERT_EQ(Table.Count, 0);
    // With Count 0, limiting the row to the last entry would give index -1; the index has to stay
    // 0.
    SendMessageA(Shell.ListPane, WM_LBUTTONDOWN, MK_LBUTTON, RowPoint(3));
    SendMessageA(Shell.ListPane, WM_LBUTTONDBLCLK, MK_LBUTTON, RowPoint(3));
    SendMessageA(Shell.ListPane, WM_RBUTTONDOWN, MK_RBUTTON, RowPoint(3));
    Pump();
    EXPECT_EQ(Table.CurrentIndex, 0);
}

TEST_F(ListWindow, ScrollBarAppearsOnlyForALongListAndPagesToTheEnds) {
    Files(5);
    Start();
    RECT client;
    GetClientRect(Shell.ListPane, &client);
    EXPECT_EQ(client.right, 344) << "no scroll bar for a short list";

    // The names repeat from file100, so the folder holds 200 files, not 205.
    Files(200);
    DestroyWindow(Shell.MainWindow);
    Pump();
    Start();
    GetClientRect(Shell.ListPane, &client);
    EXPECT_EQ(client.right, 344 - GetSystemMetrics(SM_CXVSCROLL));
    // ListSpan is one less than the rows that fit, so this is the top row that puts the last entry
    // at the bottom. With 30 rows ListSpan is 29 and last is 200 - 29 - 1 = 170, showing entries
    // 170 to 199.
    const int last = Table.Count - Browse.ListSpan - 1;
    EXPECT_EQ(Browse.ListSpan, client.bottom / kListRowHeight - 1);
    int low = -1, high = -1;
    GetScrollRange(Shell.ListPane, SB_VERT, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, last);

    testdrv::ClickScrollBar(Shell.ListPane, SB_PAGEDOWN);
    Pump();
    EXPECT_EQ(Browse.ListTop, last);
    EXPECT_EQ(GetScrollPos(Shell.ListPane, SB_VERT), last);
    testdrv::ClickScrollBar(Shell.ListPane, SB_LINEDOWN);
    Pump();
    EXPECT_EQ(Browse.ListTop, last) << "no line past the last page";
    testdrv::ClickScrollBar(Shell.ListPane, SB_PAGEUP);
    Pump();
    EXPECT_EQ(Browse.ListTop, 0);
    testdrv::ClickScrollBar(Shell.ListPane, SB_LINEUP);
    Pump();
    EXPECT_EQ(Browse.ListTop, 0);
    testdrv::ClickScrollBar(Shell.ListPane, SB_LINEDOWN);
    Pump();
    EXPECT_EQ(Browse.ListTop, 1);
    EXPECT_EQ(Table.CurrentIndex, 0) << "scrolling leaves the selection";
}

TEST_F(ListWindow, DoubleClickEntersAFolderAndTheParentEntryGoesBack) {
    MakeDirectory("Album");
    MakeFile("Album/one.jpg", 3);
    MakeFile("zeta.txt", 3);
    Start();
    ASSERT_STREQ(Table.storage[0].Name, "album");
    testdrv::DoubleClick(Shell.ListPane, 40, 5);
    Pump();
    // The path keeps the spelling on disk, while the table's name is in lower case.
    EXPECT_STREQ(Shell.CurrentDirectory, "c:\\Album");
    ASSERT_EQ(Table.Count, 2);
    EXPECT_STREQ(Table.storage[0].Name, "..");
    EXPECT_EQ(Browse.ListTop, 0);

    testdrv::DoubleClick(Shell.ListPane, 40, 5);
    Pump();
    EXPECT_STREQ(Shell.CurrentDirectory, "c:\\");
    EXPECT_EQ(Table.CurrentIndex, 0);
    // The root has no parent entry: only the folder and zeta.txt are left.
    EXPECT_EQ(Table.Count, 2);
}

TEST_F(ListWindow, TheTitleNamesTheCurrentEntryInLowerCase) {
    MakeDirectory("Album");
    MakeFile("Album/One.JPG", 3);
    Start();
    EXPECT_EQ(testdrv::Title(Shell.MainWindow), "c:\\album") << "one backslash in a root";
    testdrv::DoubleClick(Shell.ListPane, 40, 5);
    Pump();
    EXPECT_EQ(testdrv::Title(Shell.MainWindow), "c:\\album\\..");
}

// The first and last columns from x = from to x = to where row shows black text on white;
// -1, -1 when none does.
std::pair<int, int> InkSpan(int row, int from, int to) {
    int first = -1, last = -1;
    for (int x = from; x < to; ++x)
        for (int y = row * kListRowHeight; y < (row + 1) * kListRowHeight; ++y)
            if (GetRValue(Pixel(Shell.ListPane, x, y)) < 128) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
    return {first, last};
}

// Where the date column starts.
constexpr int kDateColumn = 195;

TEST_F(ListWindow, SizesOfEightDigitsOrMoreStayWholeAndLeftOfTheDate) {
    const struct {
        const char* name;
        off_t size;
    } files[] = {{"a", 0}, {"b", 1234567}, {"c", 12345678}, {"d", 4294967295}};
    // One time for all files makes their date columns alike, so that rows can be compared pixel by
    // pixel.
    const std::time_t changed = std::time(nullptr) - 3600;
    const timespec times[2] = {{changed, 0}, {changed, 0}};
    for (const auto& f : files) {
        const std::string host = sandbox.Home() + "/" + f.name;
        testdrv::Sandbox::WriteFile(host, "");
        // Sets the length without writing the data. It comes before utimensat because changing the
        // length also changes the file's time.
        ASSERT_EQ(truncate(host.c_str(), f.size), 0);
        ASSERT_EQ(utimensat(AT_FDCWD, host.c_str(), times, 0), 0);
    }
    Start();
    RECT client;
    GetClientRect(Shell.ListPane, &client);
    // Past the names; the rows b, c and d are alike from the date on.
    const auto [sevenFirst, sevenLast] = InkSpan(1, 60, kDateColumn);
    EXPECT_GE(sevenFirst, 145) << "seven digits at the size column";
    EXPECT_LE(sevenFirst, 147);
    int previousFirst = sevenFirst;
    for (int row : {2, 3}) {
        // Longer numbers have to grow to the left: eight digits start left of seven, and ten left
        // of eight.
        const auto [first, last] = InkSpan(row, 60, kDateColumn);
        EXPECT_LT(first, previousFirst) << "row " << row << " shows every digit";
        EXPECT_LE(last, sevenLast) << "row " << row << " ends where seven digits end";
        previousFirst = first;
        // Row 1 is the reference, so a size spilling into the date would show as a difference.
        for (int x = kDateColumn; x < client.right; ++x)
            for (int y = 0; y < kListRowHeight; ++y)
                ASSERT_EQ(Pixel(Shell.ListPane, x, row * kListRowHeight + y),
                          Pixel(Shell.ListPane, x, kListRowHeight + y))
                    << "row " << row << " at " << x << ", " << y;
    }
}

} // namespace
