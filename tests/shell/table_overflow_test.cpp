// A directory with more entries than the list takes is said so when it is entered, never by
// the rescans that follow changes in it.
#include "catalog/enter_directory.h"
#include "catalog/file_entry.h"
#include "state/shell_state.h"
#include "tests/driver/message_box_hook.h"
#include "tests/program/program_fixture.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

constexpr const char* kOverflowText = "holds more than 8192 entries";

int OverflowBoxes(const testdrv::MessageBoxScript& boxes) {
    int count = 0;
    for (const testdrv::ShownBox& box : boxes.Shown())
        count += box.text.find(kOverflowText) != std::string::npos;
    return count;
}

bool HostFileExists(const std::string& host) {
    struct stat st;
    return stat(host.c_str(), &st) == 0;
}

class TableOverflow : public ProgramTest {};

TEST_F(TableOverflow, EachEntryIntoAnOverfullDirectorySaysSoOnceAndRescansStayQuiet) {
    for (int i = 0; i < kEntryCapacity + 8; ++i)
        MakeFile("f" + std::to_string(10000 + i), 0);
    MakeDirectory("sub");
    testdrv::MessageBoxScript boxes;
    Start();
    EXPECT_EQ(OverflowBoxes(boxes), 1) << "the start-up directory";
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              "c:\\ holds more than 8192 entries. Only the first 8192 are listed.");

    for (const char* name : {"late", "later"}) {
        Table.storage[0].Marked = 1; // a rescan clears every mark
        MakeFile(name, 0);
        ASSERT_TRUE(testdrv::PumpUntil([] { return Table.storage[0].Marked == 0; }));
    }
    EXPECT_EQ(OverflowBoxes(boxes), 1) << "the watcher's rescans";

    EnterDirectoryFromTop("sub");
    EXPECT_EQ(OverflowBoxes(boxes), 1) << "a directory listed whole";
    EnterDirectoryFromTop("..");
    EXPECT_EQ(OverflowBoxes(boxes), 2) << "entered again";
}

// Another program fills the browsed folder with 10,000 files: the rescans list the first
// 8192 without a box, and keys move the selection at once.
TEST_F(TableOverflow, ABurstPastTheCapacityRaisesNoBoxAndKeysAreAnswered) {
    MakeDirectory("big");
    testdrv::MessageBoxScript boxes;
    Start();
    EnterDirectoryFromTop("big");
    const std::string folder = sandbox.Home() + "/big";
    ASSERT_EQ(std::system(("cd '" + folder +
                           "' && { i=0; while [ $i -lt 10000 ]; do : > f$i; i=$((i+1)); "
                           "done; } &")
                              .c_str()),
              0);
    ASSERT_TRUE(testdrv::PumpUntil([&] { return HostFileExists(folder + "/f9999"); }));
    ASSERT_TRUE(testdrv::PumpUntil([] { return Table.Count == kEntryCapacity; }));
    testdrv::PumpFor(500); // the last rescans
    EXPECT_TRUE(Table.Truncated);
    EXPECT_EQ(boxes.Shown().size(), 0u);
    const int before = Table.CurrentIndex;
    testdrv::Key(Shell.MainWindow, VK_DOWN);
    testdrv::Key(Shell.MainWindow, VK_DOWN);
    testdrv::Pump();
    EXPECT_EQ(Table.CurrentIndex, before + 2);
}

} // namespace
