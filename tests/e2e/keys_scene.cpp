// Walking the list with the arrows and the page keys, the title following the current entry,
// and marking files with Insert.
#include "tests/e2e/list_rows.h"

#include <cstdio>

namespace e2e {
namespace {

using E2eKeys = ListScene;

// Rows of the given background at the first rows, the current one grey at row current.
std::vector<std::uint32_t> CurrentAt(int current, int rows) {
    std::vector<std::uint32_t> backgrounds(static_cast<std::size_t>(rows), kWhite);
    backgrounds[static_cast<std::size_t>(current)] = kGrey;
    return backgrounds;
}

TEST_F(E2eKeys, ArrowsAndPagesWalkTheListAndTheTitleFollows) {
    for (int i = 0; i < 60; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "f%02d.txt", i);
        MakeFile(name, "text\n");
    }
    ASSERT_NO_FATAL_FAILURE(Start());
    // The default client area shows 37 whole rows: a page is 36 entries.
    constexpr int kRows = 37;
    EXPECT_TRUE(TitleSoon("c:\\f00.txt"));

    Keys("Down Down");
    EXPECT_TRUE(TitleSoon("c:\\f02.txt"));
    EXPECT_TRUE(RowsShowSoon(CurrentAt(2, kRows), "two down"));

    Key("Page_Down"); // f38 becomes the last row shown: rows from f02
    EXPECT_TRUE(TitleSoon("c:\\f38.txt"));
    EXPECT_TRUE(RowsShowSoon(CurrentAt(36, kRows), "a page down"));

    Key("Page_Up"); // f02 becomes the first row shown
    EXPECT_TRUE(TitleSoon("c:\\f02.txt"));
    EXPECT_TRUE(RowsShowSoon(CurrentAt(0, kRows), "a page up"));

    Key("Up"); // above the first row shown: the list scrolls by one
    EXPECT_TRUE(TitleSoon("c:\\f01.txt"));
    EXPECT_TRUE(RowsShowSoon(CurrentAt(0, kRows), "one up, scrolled"));
    Keys("Home End BackSpace");
    Key("Right");
    EXPECT_TRUE(TitleSoon("c:\\f02.txt")) << "Home, End and Backspace are no commands";
    EXPECT_TRUE(RowsShowSoon(CurrentAt(1, kRows), "one right"));
}

TEST_F(E2eKeys, InsertMarksFilesInBlackAndLightGrey) {
    MakeFolder("album");
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        MakeFile(name, "text\n");
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_TRUE(TitleSoon("c:\\album"));
    Keys("Insert Down Insert");
    EXPECT_TRUE(RowsShowSoon({kWhite, kBlack, kWhite, kWhite}, "a folder takes no mark"));
    Keys("Down Insert Down Insert Insert");
    EXPECT_TRUE(TitleSoon("c:\\c.txt"));
    EXPECT_TRUE(RowsShowSoon({kWhite, kLightGrey, kLightGrey, kGrey}, "two marked"));
}

} // namespace
} // namespace e2e
