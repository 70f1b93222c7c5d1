// The list follows changes that other programs make in the browsed directory's subtree.
#include "catalog/directory_scan.h"
#include "catalog/directory_watcher.h"
#include "catalog/enter_directory.h"
#include "catalog/file_entry.h"
#include "decode/surface/display_surface.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "tests/program/program_fixture.h"

#include <cstdlib>
#include <dirent.h>
#include <string>
#include <vector>

namespace {

// Runs a shell command line as another program would.
void RunElsewhere(const std::string& command) {
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

std::vector<std::string> ListedNames() {
    std::vector<std::string> names;
    for (int i = 0; i < Table.Count; ++i)
        names.emplace_back(Table.storage[i].Name);
    return names;
}

// Counts the rescans the watcher asks the main window for, passing each on.
int rescans = 0;
WNDPROC mainProcedure = nullptr;

LRESULT CALLBACK CountingProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kDirectoryChanged)
        ++rescans;
    return mainProcedure(hwnd, message, wParam, lParam);
}

int ThreadsOfThisProcess() {
    int count = 0;
    DIR* tasks = opendir("/proc/self/task");
    while (const dirent* entry = readdir(tasks))
        count += entry->d_name[0] != '.';
    closedir(tasks);
    return count;
}

class DirectoryWatcher : public ProgramTest {};

TEST_F(DirectoryWatcher, AFileCopiedInAppearsSortedWithTheSelectionKept) {
    for (const char* name : {"a.txt", "c.txt", "e.txt"})
        MakeFile(name, 3);
    testdrv::Sandbox::WriteFile(sandbox.Root() + "/b.txt", "bee");
    Start();
    Table.CurrentIndex = 1;
    RunElsewhere("cp '" + sandbox.Root() + "/b.txt' '" + sandbox.Home() + "/B.txt'");
    ASSERT_TRUE(testdrv::PumpUntil([] { return Table.Count == 4; }));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt", "e.txt"}));
    EXPECT_EQ(Table.CurrentIndex, 2) << "c.txt, by its name";
    EXPECT_EQ(testdrv::Pixel(Shell.ListPane, 17, 2 * kListRowHeight + 6), RGB(128, 128, 128));
    EXPECT_EQ(testdrv::Pixel(Shell.ListPane, 17, 1 * kListRowHeight + 6), RGB(255, 255, 255));
}

TEST_F(DirectoryWatcher, AFileMadeDeepInASubdirectoryRescansToo) {
    MakeDirectory("sub");
    MakeDirectory("sub/deeper");
    MakeFile("a.txt", 3);
    Start();
    ASSERT_EQ(Table.Count, 2);
    Table.storage[1].Marked = 1; // a scan clears every mark
    RunElsewhere("touch '" + sandbox.Home() + "/sub/deeper/new.txt'");
    EXPECT_TRUE(testdrv::PumpUntil([] { return Table.storage[1].Marked == 0; }));
}

TEST_F(DirectoryWatcher, FollowsTheDirectoryEntered) {
    MakeDirectory("sub");
    Start();
    EnterDirectory("sub");
    ASSERT_EQ(Table.Count, 1);
    RunElsewhere("touch '" + sandbox.Home() + "/sub/new.txt'");
    EXPECT_TRUE(testdrv::PumpUntil([] { return Table.Count == 2; }));
}

TEST_F(DirectoryWatcher, ABurstOfAThousandFilesGivesOneOrAFewRescans) {
    Start();
    mainProcedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(Shell.MainWindow, GWLP_WNDPROC));
    SetWindowLongPtrA(Shell.MainWindow, GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(&CountingProcedure));
    // In the background, so that the program runs while the files come.
    RunElsewhere("cd '" + sandbox.Home() +
                 "' && { i=0; while [ $i -lt 1000 ]; do : > f$i; i=$((i+1)); done; } &");
    ASSERT_TRUE(testdrv::PumpUntil([] { return Table.Count == 1000; }));
    testdrv::PumpFor(500); // rescans still on their way
    EXPECT_GE(rescans, 1);
    EXPECT_LE(rescans, 5);
}

// Showing a Targa picture writes the temporary JPEG file into the private temporary folder.
// When that folder lies inside the browsed subtree, a rescan for the write would reload the
// picture, write the file again and so on without end: the folder is not watched.
TEST_F(DirectoryWatcher, ThePictureShownThroughTheTemporaryFileStartsNoRescan) {
    const std::string targa("\0\0\2\0\0\0\0\0\0\0\0\0\1\0\1\0\x18\x20\x10\x20\x30", 21);
    testdrv::Sandbox::WriteFile(sandbox.Root() + "/a.tga", targa);
    Start();
    EnterDirectory("z:\\"); // the sandbox's root, which holds the temporary folder
    Table.CurrentIndex = FindEntryByName("a.tga");
    mainProcedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(Shell.MainWindow, GWLP_WNDPROC));
    SetWindowLongPtrA(Shell.MainWindow, GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(&CountingProcedure));
    rescans = 0;
    Browse.LoadPending = true;
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
    testdrv::PumpFor(1500);
    EXPECT_EQ(Surface.header.biWidth, 1) << "the picture was shown";
    EXPECT_EQ(rescans, 0);
}

TEST_F(DirectoryWatcher, EndsWithTheMainWindow) {
    Start();
    const int running = ThreadsOfThisProcess();
    DestroyWindow(Shell.MainWindow);
    EXPECT_EQ(ThreadsOfThisProcess(), running - 1) << "the watcher has been joined";
    RunElsewhere("touch '" + sandbox.Home() + "/late.txt'");
    testdrv::PumpFor(100);
    EXPECT_EQ(Table.storage, nullptr);
}

} // namespace
