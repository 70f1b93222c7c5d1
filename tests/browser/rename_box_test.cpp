// The rename box: where it opens, when it does not, and what it renames.
#include "browser/key_commands.h"
#include "browser/rename_box.h"
#include "catalog/drive_switch.h"
#include "catalog/file_entry.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "tests/program/program_fixture.h"

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The fixture adds two helpers. StartOnB must write the files before Start so that the first list
// holds them, giving a index 0 and b index 1. Holds reads a file's content back. As every file
// begins with its own name inside, the content tells which file now bears a name after a rename.
class RenameBox : public ProgramTest {
  protected:
    // Files "a", "b" and "c" in c:\, each holding its name; b current.
    void StartOnB() {
        for (const char* name : {"a", "b", "c"})
            testdrv::Sandbox::WriteFile(sandbox.Home() + "/" + name, name);
        Start();
        Table.CurrentIndex = 1;
    }

    std::string Holds(const std::string& name) const {
        return testdrv::Sandbox::ReadFile(sandbox.Home() + "/" + name);
    }
};

TEST_F(RenameBox, LiesOverTheNameColumnOfTheCurrentRowWithTheFocus) {
    for (int i = 0; i < 60; ++i)
        MakeFile("File" + std::to_string(100 + i) + ".TXT", 1);
    Start();
    Browse.ListTop = 10;
    Table.CurrentIndex = 13;
    HandleKey(VK_F2);
    ASSERT_TRUE(Rename.RenameActive);
    RECT client;
    GetClientRect(Shell.MainWindow, &client);
    // The expected top follows from the scroll position: index 13 with ListTop 10 is row 3 of the
    // view, hence 3 * kListRowHeight plus a fixed offset of 21.
    const RECT box = PlaceInMainWindow(Rename.RenameEdit);
    EXPECT_EQ(box.left, client.right - 330);
    EXPECT_EQ(box.top, 3 * kListRowHeight + 21);
    EXPECT_EQ(box.right - box.left, 200);
    EXPECT_EQ(box.bottom - box.top, 14);
    char text[64] = {};
    GetWindowTextA(Rename.RenameEdit, text, sizeof text);
    EXPECT_STREQ(text, "file113.txt") << "the name as the list stores it";
    EXPECT_EQ(GetFocus(), Rename.RenameEdit);
}

TEST_F(RenameBox, OpensNotForARowOutOfViewNorTwice) {
    for (int i = 0; i < 60; ++i)
        MakeFile("f" + std::to_string(100 + i), 1);
    Start();
    Browse.ListTop = 20;
    // With ListTop at 20, index 19 lies one row above the view, and 21 + ListSpan lies ListSpan +
    // 1 rows below its top row.
    for (int current : {19, 21 + Browse.ListSpan}) {
        Table.CurrentIndex = current;
        HandleKey(VK_F2);
        EXPECT_FALSE(Rename.RenameActive) << "row " << current;
    }
    Table.CurrentIndex = 21;
    HandleKey(VK_F2);
    ASSERT_TRUE(Rename.RenameActive);
    // A second box would be a new window with another handle, so comparing handles shows that the
    // second F2 left the first box in place.
    const HWND first = Rename.RenameEdit;
    HandleKey(VK_F2);
    EXPECT_EQ(Rename.RenameEdit, first) << "no second box";
}

TEST_F(RenameBox, OpensNotOnTheParentEntry) {
    MakeDirectory("sub");
    MakeFile("sub/inner", 1);
    // The ini file has to be there before Start, since LastDir makes the program open in c:\sub,
    // where the current entry is the parent entry.
    testdrv::Sandbox::WriteFile(sandbox.WindowsDirectory() + "/ruvimo.ini",
                                "[Prefs]\nLastDir=c:\\sub\n");
    Start();
    ASSERT_STREQ(Table.storage[Table.CurrentIndex].Name, "..");
    HandleKey(VK_F2);
    EXPECT_FALSE(Rename.RenameActive);
}

TEST_F(RenameBox, TypingPastTheRightEdgeCommitsAtOnce) {
    StartOnB();
    testdrv::Key(Shell.MainWindow, VK_F2);
    testdrv::Pump();
    // No Enter is typed: the rename comes from the text outgrowing the box.
    testdrv::TypeText(std::string(80, 'w').c_str());
    testdrv::Pump();
    EXPECT_FALSE(Rename.RenameActive);
    EXPECT_FALSE(fs::exists(sandbox.Home() + "/b"));
    int renamed = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(sandbox.Home())) {
        const std::string name = entry.path().filename().string();
        // Typed text goes in front of the old name, so the match is a run of w ended by one other
        // character. For "wwwwwb" the first character that is not w is at 5, which is size 6 minus
        // 1.
        if (name.size() > 5 && name.find_first_not_of('w') == name.size() - 1) {
            ++renamed;
            EXPECT_EQ(Holds(name), "b");
        }
    }
    EXPECT_EQ(renamed, 1) << "b renamed to w...wb with the w's that fitted";
}

// The box stays open while the list changes under it.
TEST_F(RenameBox, RenamesTheEntryItWasOpenedOnAfterTheSelectionMoved) {
    StartOnB();
    testdrv::Key(Shell.MainWindow, VK_F2);
    testdrv::Pump();
    testdrv::Click(Shell.ListPane, 40, 5); // entry a; the list takes no focus
    testdrv::Pump();
    ASSERT_EQ(Table.CurrentIndex, 0);
    // The newline is the Enter that commits. The current index is 0 by now, so a rename that went
    // by the selection would turn a into "xa" or "xb" and fail the checks below.
    testdrv::TypeText("x\n");
    testdrv::Pump();
    EXPECT_EQ(Holds("xb"), "b");
    EXPECT_EQ(Holds("a"), "a");
}

TEST_F(RenameBox, RenamesNothingInAnotherDirectory) {
    fs::create_directory(sandbox.Root() + "/d");
    testdrv::Sandbox::WriteFile(sandbox.Root() + "/d/b", "d's b");
    // Both drives hold a file b, so a rename by bare name would find a target on d as well. The
    // drive map must be set before StartOnB starts the program.
    setenv("RUVIMO_DRIVES", ("c=" + sandbox.Home() + ";d=" + sandbox.Root() + "/d").c_str(), 1);
    StartOnB();
    testdrv::Key(Shell.MainWindow, VK_F2);
    testdrv::Pump();
    testdrv::TypeText("x");
    const HWND box = Rename.RenameEdit;
    SwitchDrive('d' - 'a');
    ASSERT_STREQ(Shell.CurrentDirectory, "d:\\");
    SendMessageA(Shell.MainWindow, WM_COMMAND, MAKEWPARAM(0, EN_MAXTEXT),
                 reinterpret_cast<LPARAM>(box));
    EXPECT_FALSE(Rename.RenameActive);
    EXPECT_EQ(Holds("b"), "b");
    EXPECT_EQ(testdrv::Sandbox::ReadFile(sandbox.Root() + "/d/b"), "d's b");
    EXPECT_FALSE(fs::exists(sandbox.Root() + "/d/xb"));
}

} // namespace
