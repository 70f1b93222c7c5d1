// Deleting and renaming through the program's names.
#include "platform/win_files.h"
#include "tests/driver/sandbox.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testdrv::Sandbox;

// Creates files under exact host names in a sandbox, then opens, renames and deletes them through
// the program's names, which may differ in case, use backslashes or start with c:. Results are
// checked on the host side, where case counts: Sandbox::ReadFile reads the bytes back, and Exists
// uses lstat, so that a link is seen itself, whatever its target. Each test has a Sandbox of its
// own, and relative names are expected to resolve in its home folder, the same place as c:\.
bool Exists(const std::string& host) {
    struct stat st;
    return lstat(host.c_str(), &st) == 0;
}

class FilesOps : public ::testing::Test {
  protected:
    std::string Home(const std::string& name) const { return sandbox.Home() + "/" + name; }
    Sandbox sandbox;
};

TEST_F(FilesOps, LowerCasedNameOpensRenamesAndDeletesTheRealFile) {
    Sandbox::WriteFile(Home("Photo.JPEG"), "jpeg bytes");
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA("c:\\*.*", &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    // The search reports the host's spelling; the calls after it use a lower-cased name and must
    // still reach this file.
    EXPECT_STREQ(data.cFileName, "Photo.JPEG");
    FindClose(search);

    HFILE file = _lopen("photo.jpeg", OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    char head[4];
    EXPECT_EQ(_lread(file, head, 4), 4u);
    EXPECT_EQ(std::string(head, 4), "jpeg");
    _lclose(file);

    ASSERT_EQ(platform::RenameFile("photo.jpeg", "new.jpg"), 0);
    EXPECT_FALSE(Exists(Home("Photo.JPEG")));
    EXPECT_EQ(Sandbox::ReadFile(Home("new.jpg")), "jpeg bytes");

    Sandbox::WriteFile(Home("Other.JPEG"), "x");
    EXPECT_TRUE(DeleteFileA("other.jpeg"));
    EXPECT_FALSE(Exists(Home("Other.JPEG")));
}

TEST_F(FilesOps, RenameNeverReplacesAnExistingName) {
    Sandbox::WriteFile(Home("a.txt"), "A");
    Sandbox::WriteFile(Home("B.txt"), "B");
    ASSERT_EQ(mkdir(Home("dir").c_str(), 0755), 0);
    // A taken name is refused in any case, for files and directories alike, and so is the file's
    // own unchanged name. Each call fails, so a.txt is still there for the next round.
    for (const char* target : {"B.txt", "b.TXT", "dir", "DIR", "a.txt"}) {
        EXPECT_EQ(platform::RenameFile("a.txt", target), -1) << target;
    }
    EXPECT_EQ(Sandbox::ReadFile(Home("a.txt")), "A");
    EXPECT_EQ(Sandbox::ReadFile(Home("B.txt")), "B");
}

TEST_F(FilesOps, RenameChangesCaseMovesIntoDirectoriesAndRenamesDirectories) {
    Sandbox::WriteFile(Home("photo.jpeg"), "p");
    ASSERT_EQ(mkdir(Home("Sub").c_str(), 0755), 0);
    ASSERT_EQ(platform::RenameFile("photo.jpeg", "PHOTO.JPEG"), 0) << "a change of case only";
    EXPECT_EQ(Sandbox::ReadFile(Home("PHOTO.JPEG")), "p");
    EXPECT_FALSE(Exists(Home("photo.jpeg")));

    // Both photo.jpeg and sub are matched without regard to case, while the new last name is taken
    // as written.
    ASSERT_EQ(platform::RenameFile("c:\\photo.jpeg", "sub\\moved.jpeg"), 0);
    EXPECT_EQ(Sandbox::ReadFile(Home("Sub/moved.jpeg")), "p");
    ASSERT_EQ(platform::RenameFile("sub", "Renamed"), 0);
    EXPECT_EQ(Sandbox::ReadFile(Home("Renamed/moved.jpeg")), "p");

    EXPECT_EQ(platform::RenameFile("missing", "x"), -1);
    // The source exists here; it is the target's folder that is missing.
    EXPECT_EQ(platform::RenameFile("renamed\\moved.jpeg", "nodir\\x"), -1);
    EXPECT_EQ(platform::RenameFile("c:\\", "x"), -1) << "a drive root has no name";
}

TEST_F(FilesOps, DeleteRemovesFilesAndLinksButNotDirectories) {
    ASSERT_EQ(mkdir(Home("dir").c_str(), 0755), 0);
    Sandbox::WriteFile(Home("target"), "t");
    ASSERT_EQ(symlink("target", Home("link").c_str()), 0);
    EXPECT_FALSE(DeleteFileA("DIR"));
    EXPECT_TRUE(Exists(Home("dir")));
    EXPECT_TRUE(DeleteFileA("Link"));
    EXPECT_FALSE(Exists(Home("link")));
    EXPECT_EQ(Sandbox::ReadFile(Home("target")), "t") << "the link's target stays";
    EXPECT_FALSE(DeleteFileA("missing"));
    EXPECT_FALSE(DeleteFileA("c:\\"));
}

} // namespace
