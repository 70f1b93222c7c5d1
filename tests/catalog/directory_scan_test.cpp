/*
 * Each test builds a small tree of real files in the sandbox's home folder, which the program sees
 * as c:\, runs ScanDirectory on the current directory and reads the result back from the global
 * Table. The tests reach the tree by two routes: File and Directory write through the host path,
 * while SetCurrentDirectoryA and the scan use the drive path. Table must point at a buffer before
 * a scan, which SetUp sees to, and a later scan in the same test starts from the index, marks and
 * pending name the earlier steps left there.
 */
#include "catalog/directory_scan.h"
#include "catalog/file_entry.h"
#include "catalog/file_kind.h"
#include "platform/message_box_hook.h"
#include "state/settings.h"
#include "tests/driver/sandbox.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

class DirectoryScan : public testing::Test {
  protected:
    // Table is global, so it is reset here to keep one test's index, marks or pending name out of
    // the next. The buffer gets its size before its address is taken, as a resize can move it.
    void SetUp() override {
        storage.resize(kEntryCapacity);
        Table = EntryTable{};
        Table.storage = storage.data();
        ASSERT_TRUE(SetCurrentDirectoryA("c:\\"));
    }
    // The content is four bytes long, which is the Size the scan is expected to report.
    void File(const std::string& name) { testdrv::Sandbox::WriteFile(Host(name), "data"); }
    void Directory(const std::string& name) { ASSERT_EQ(mkdir(Host(name).c_str(), 0700), 0); }
    std::string Host(const std::string& name) { return sandbox.Home() + "/" + name; }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int i = 0; i < Table.Count; ++i)
            names.push_back(Table.storage[i].Name);
        return names;
    }

    testdrv::Sandbox sandbox;
    // Table.storage points into this vector, so whoever resizes it must set that pointer again.
    std::vector<FileEntry> storage;
};

TEST_F(DirectoryScan, SubdirectoryKeepsTheParentEntryAndLeavesOutTheDot) {
    Directory("Sub");
    File("Sub/b.txt");
    Directory("Sub/inner");
    // The folder was made as "Sub"; the drive path finds it whatever the case.
    ASSERT_TRUE(SetCurrentDirectoryA("sub"));
    ScanDirectory();
    ASSERT_EQ(Table.Count, 3);
    EXPECT_STREQ(Table.storage[0].Name, "..");
    EXPECT_EQ(Table.storage[0].Kind, KindParent);
    EXPECT_EQ(Table.storage[0].EntryClass, ClassParent);
    // The two entries after the parent are accepted in either order; with the count of 3, this
    // also shows that "." is absent.
    for (int i = 1; i < Table.Count; ++i) {
        const FileEntry& e = Table.storage[i];
        bool directory = std::strcmp(e.Name, "inner") == 0;
        EXPECT_TRUE(directory || std::strcmp(e.Name, "b.txt") == 0) << e.Name;
        EXPECT_EQ(e.Kind, directory ? KindDirectory : KindUnknown) << e.Name;
        EXPECT_EQ(e.EntryClass, directory ? ClassDirectory : ClassFile) << e.Name;
    }
}

TEST_F(DirectoryScan, InARootOnlyAFirstDottedNameIsLeftOut) {
    File(".aaa");
    File(".bbb");
    File("c.txt");
    ScanDirectory();
    // One entry is dropped, not every name with a dot: .aaa goes, .bbb stays.
    EXPECT_EQ(Names(), (std::vector<std::string>{".bbb", "c.txt"}));
}

TEST_F(DirectoryScan, NamesAreLowerCasedAndExtensionsKeepTheirCaseCutAfterSix) {
    File("Photo.JPEG");
    File("archive.longname");
    File("README");
    ScanDirectory();
    ASSERT_EQ(Names(), (std::vector<std::string>{"archive.longname", "photo.jpeg", "readme"}));
    // The six characters include the dot, so ".longname" becomes ".longn", while ".JPEG" with five
    // fits whole.
    EXPECT_STREQ(Table.storage[0].Ext, ".longn");
    EXPECT_STREQ(Table.storage[1].Ext, ".JPEG");
    EXPECT_STREQ(Table.storage[2].Ext, "");
    EXPECT_EQ(Table.storage[1].Size, 4u);
}

TEST_F(DirectoryScan, ANameWithTwoLeadingDotsIsTakenForTheParent) {
    Directory("sub");
    File("sub/..odd");
    ASSERT_TRUE(SetCurrentDirectoryA("sub"));
    ScanDirectory();
    ASSERT_EQ(Table.Count, 2);
    // The two entries are ".." and "..odd", and the second place has the parent's class whichever
    // of them lands there.
    EXPECT_EQ(Table.storage[1].EntryClass, ClassParent);
}

TEST_F(DirectoryScan, ReselectsByPendingNameThenByTheCurrentEntrysName) {
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        File(name);
    ScanDirectory();
    Table.CurrentIndex = 2;
    // The new name sorts ahead of the others and moves c.jpg from index 2 to 3, so an index merely
    // kept would now select b.jpg.
    File("0first.jpg");
    ScanDirectory();
    EXPECT_STREQ(Table.storage[Table.CurrentIndex].Name, "c.jpg") << "current entry kept by name";

    // Only the last part of the path counts, without regard to case, and it wins over the current
    // entry c.jpg.
    std::strcpy(Table.ReselectName, "C:\\somewhere\\B.JPG");
    ScanDirectory();
    EXPECT_STREQ(Table.storage[Table.CurrentIndex].Name, "b.jpg");
    EXPECT_STREQ(Table.ReselectName, "") << "the pending name is used once";

    // A pending name that matches nothing selects the first entry; the current one, b.jpg at index
    // 2, is not used as a second choice.
    std::strcpy(Table.ReselectName, "gone.jpg");
    ScanDirectory();
    EXPECT_EQ(Table.CurrentIndex, 0);
}

TEST_F(DirectoryScan, MarksCoverPlainFilesOnlyAndAScanClearsThem) {
    Directory("dir");
    File("a.txt");
    File("b.txt");
    ScanDirectory();
    MarkAll(true);
    for (int i = 0; i < Table.Count; ++i)
        EXPECT_EQ(Table.storage[i].Marked, Table.storage[i].EntryClass == ClassFile ? 1 : 0)
            << Table.storage[i].Name;
    ScanDirectory();
    for (int i = 0; i < Table.Count; ++i)
        EXPECT_EQ(Table.storage[i].Marked, 0) << Table.storage[i].Name;
}

TEST_F(DirectoryScan, AnEmptyRootLeavesTheTableEmpty) {
    // A stale index past the end must return to 0 even when there is no entry to select.
    Table.CurrentIndex = 5;
    ScanDirectory();
    EXPECT_EQ(Table.Count, 0);
    EXPECT_EQ(Table.CurrentIndex, 0);
}

// The scan itself never tells the user: it runs for the watcher at any moment. It leaves
// the telling to the entering of a directory, through Truncated.
TEST_F(DirectoryScan, StopsAtTheTableCapacityAndSaysSoWithoutABox) {
    const int extra = 10;
    for (int i = 0; i < kEntryCapacity + extra; ++i)
        File("f" + std::to_string(100000 + i));
    Directory("sub");
    int boxes = 0;
    platform::SetMessageBoxHook([&](const std::string&, const std::string&, UINT) {
        ++boxes;
        return IDOK;
    });
    // A guard entry past the storage shows any write beyond the table.
    storage.resize(kEntryCapacity + 1);
    // The resize may have moved the buffer, so the pointer is taken again before the scan writes
    // through it.
    Table.storage = storage.data();
    std::memset(&storage[kEntryCapacity], 0x5A, sizeof(FileEntry));
    ScanDirectory();
    EXPECT_EQ(Table.Count, kEntryCapacity);
    EXPECT_TRUE(Table.Truncated);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(&storage[kEntryCapacity])[0], 0x5A);
    // The flag describes the latest scan only: this small folder must clear what the overfull root
    // set.
    ASSERT_TRUE(SetCurrentDirectoryA("sub"));
    ScanDirectory();
    EXPECT_FALSE(Table.Truncated) << "a directory listed whole";
    // The hook holds a reference to the local boxes, so it is taken out before that variable goes.
    platform::SetMessageBoxHook(nullptr);
}

} // namespace
