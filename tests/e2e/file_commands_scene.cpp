// Deleting with and without the confirmation, renaming in place with F2, and a file copied in
// by another program: what the list and the title show once the directory watcher has seen
// the change.
#include "tests/e2e/list_rows.h"

#include <cstdlib>
#include <sys/stat.h>

namespace e2e {
namespace {

class E2eFileCommands : public ListScene {
  protected:
    // Files a.txt, b.txt and c.txt, b current.
    void StartOnB() {
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            MakeFile(name, name);
        ASSERT_NO_FATAL_FAILURE(Start());
        Key("Down");
        ASSERT_TRUE(TitleSoon("c:\\b.txt"));
    }

    bool Exists(const std::string& name) const {
        struct stat st;
        return stat(HostPath(name).c_str(), &st) == 0;
    }

    // The program's mapped top-level window with this title; 0 for none.
    XWindow WindowTitled(const std::string& title) const {
        for (XWindow w : MappedTopLevels(display.Connection(), program->Pid()))
            if (WindowTitle(display.Connection(), w) == title)
                return w;
        return 0;
    }

    // Answers the delete confirmation with key ("y" or "n").
    void Answer(const std::string& key) {
        XWindow box = 0;
        ASSERT_TRUE(PollUntil([&] { return (box = WindowTitled("ARE YOU SURE?")) != 0; }))
            << "no confirmation";
        ASSERT_TRUE(input.Focus(box));
        Key(key);
        ASSERT_TRUE(PollUntil([&] { return WindowTitled("ARE YOU SURE?") == 0; }));
        ASSERT_TRUE(input.Focus(mainWindow));
    }
};

TEST_F(E2eFileCommands, DeleteAsksFirstWhenSetAndNoKeepsTheFile) {
    testdrv::Sandbox::WriteFile(sandbox.WindowsDirectory() + "/ruvimo.ini",
                                "[Prefs]\nConfirmFlag=1\n");
    ASSERT_NO_FATAL_FAILURE(StartOnB());
    Key("Delete");
    ASSERT_NO_FATAL_FAILURE(Answer("n"));
    EXPECT_TRUE(Exists("b.txt"));
    EXPECT_TRUE(TitleSoon("c:\\b.txt"));
    EXPECT_TRUE(RowHasTextSoon(2));

    Key("Delete");
    ASSERT_NO_FATAL_FAILURE(Answer("y"));
    EXPECT_TRUE(TitleSoon("c:\\c.txt")) << "the entry after the deleted one";
    EXPECT_TRUE(RowsShowSoon({kWhite, kGrey}, "c.txt current"));
    EXPECT_TRUE(RowEmptySoon(2));
    EXPECT_FALSE(Exists("b.txt"));
}

TEST_F(E2eFileCommands, DeleteWithoutTheConfirmationDeletesAtOnce) {
    ASSERT_NO_FATAL_FAILURE(StartOnB());
    Key("Delete");
    EXPECT_TRUE(TitleSoon("c:\\c.txt"));
    EXPECT_TRUE(RowEmptySoon(2));
    EXPECT_FALSE(Exists("b.txt"));
    EXPECT_EQ(MappedTopLevels(display.Connection(), program->Pid()).size(), 1u)
        << "no box was shown";
}

TEST_F(E2eFileCommands, F2OpensABoxOverTheNameAndEnterRenames) {
    ASSERT_NO_FATAL_FAILURE(StartOnB());
    Key("F2");
    // A box with a black border over the name column of row 1, 200 x 14 at x = W - 330.
    const Rect client = ClientArea();
    const Rect box{client.width - 330, 14 * 1 + 21, 200, 14};
    Image expected(box.width, box.height, kBlack);
    expected.Fill({1, 1, box.width - 2, box.height - 2}, kAnyColour);
    EXPECT_TRUE(ShowsSoon(box, expected, "rename box"));

    Keys("n e w minus Return");
    EXPECT_TRUE(TitleSoon("c:\\new-b.txt"));
    EXPECT_TRUE(RowsShowSoon({kWhite, kWhite, kGrey}, "new-b.txt current, last"));
    EXPECT_TRUE(Exists("new-b.txt"));
    EXPECT_FALSE(Exists("b.txt"));
    Key("Up");
    EXPECT_TRUE(TitleSoon("c:\\c.txt")) << "the keys reach the list again";
}

TEST_F(E2eFileCommands, AFileCopiedInByAnotherProgramAppearsInItsPlace) {
    for (const char* name : {"a.txt", "c.txt"})
        MakeFile(name, name);
    testdrv::Sandbox::WriteFile(sandbox.Root() + "/b.txt", "b");
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(TitleSoon("c:\\a.txt"));
    EXPECT_TRUE(RowEmptySoon(2));
    const std::string copy = "cp '" + sandbox.Root() + "/b.txt' '" + HostPath("b.txt") + "'";
    ASSERT_EQ(std::system(copy.c_str()), 0);
    EXPECT_TRUE(RowHasTextSoon(2));
    EXPECT_TRUE(RowsShowSoon({kGrey, kWhite, kWhite}, "a.txt still current"));
    Key("Down");
    EXPECT_TRUE(TitleSoon("c:\\b.txt")) << "sorted between a.txt and c.txt";
}

} // namespace
} // namespace e2e
