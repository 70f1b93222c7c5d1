// Where the program starts for the path its command line gives: the folder browsed and the
// entry current, in view in the list.
#include "catalog/current_entry.h"
#include "catalog/file_entry.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "tests/program/program_fixture.h"

#include <string>

namespace {

class StartPath : public ProgramTest {
  protected:
    void SetUp() override {
        MakeDirectory("sub");
        for (const char* name : {"sub/a", "sub/b", "sub/c"})
            MakeFile(name, 1);
        MakeDirectory("many");
        // The names run from f100 to f199, all of one length, so their order by name is also their
        // order by number.
        for (int i = 0; i < 100; ++i)
            MakeFile("many/f" + std::to_string(100 + i), 1);
        testdrv::Sandbox::WriteFile(sandbox.Root() + "/top.jpg", "top");
        // The folder shown last.
        testdrv::Sandbox::WriteFile(sandbox.WindowsDirectory() + "/ruvimo.ini",
                                    "[Prefs]\nLastDir=c:\\sub\n");
    }
    std::string Current() const { return CurrentEntry() ? CurrentEntry()->Name : "(none)"; }
};

TEST_F(StartPath, LandsInTheFolderGivenWithTheFileGivenCurrent) {
    // The empty path falls back on LastDir and comes first, while the file still reads as SetUp()
    // wrote it. A folder opens on its first entry, which is ".." except in the root z:\, where it
    // is the folder "home".
    const struct {
        const char* path;
        const char* folder;
        const char* current;
    } cases[] = {
        {"", "c:\\sub", ".."},          {"c:\\many", "c:\\many", ".."},
        {"c:\\sub\\b", "c:\\sub", "b"}, {"z:\\top.jpg", "z:\\", "top.jpg"},
        {"z:\\", "z:\\", "home"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Start(c.path);
        EXPECT_EQ(std::string(Shell.CurrentDirectory), c.folder);
        EXPECT_EQ(Current(), c.current);
        // Closes the window so that the next case can start the program anew.
        DestroyWindow(Shell.MainWindow);
        testdrv::Pump();
    }
}

TEST_F(StartPath, AFileBeyondTheFirstPageIsTheLastRowShown) {
    // With ".." at index 0 and f100 at 1, f180 has index 81.
    Start("c:\\many\\f180");
    ASSERT_EQ(Current(), "f180");
    ASSERT_GT(Table.CurrentIndex, Browse.ListSpan);
    // ListSpan is the distance from the first row to the last, one less than the rows shown. With
    // a span of 30, ListTop would be 81 - 30 = 51.
    EXPECT_EQ(Browse.ListTop + Browse.ListSpan, Table.CurrentIndex);
}

} // namespace
