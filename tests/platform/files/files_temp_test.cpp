// The private temporary directory and the temporary JPEG inside it.
#include "platform/files/host_path.h"
#include "platform/win_files.h"
#include "tests/driver/sandbox.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testdrv::Sandbox;

// Covers the directory named by GetTempPathA, which is made on request under the sandbox's tmp,
// brought to mode 0700, and refused when a link or another user's directory stands in its place.
// PrivateDir() gives its host path and TempPath() its program path, and calling TempPath() also
// creates it. Tests that plant something in its place do so before asking for the path, while the
// stream tests call TempPath() first so that the directory is there.
class FilesTemp : public ::testing::Test {
  protected:
    std::string PrivateDir() const {
        return sandbox.Root() + "/tmp/ruvimo-" + std::to_string(geteuid());
    }
    std::string TempPath() const {
        char buffer[MAX_PATH];
        DWORD n = GetTempPathA(MAX_PATH, buffer);
        // A failure, which is 0 with an empty text, passes this check too, so it does not replace
        // a look at the text.
        EXPECT_EQ(n, std::string(buffer).size());
        return buffer;
    }
    Sandbox sandbox;
};

TEST_F(FilesTemp, IsAPrivateDirectoryWithATrailingBackslash) {
    // The path is on z: because tmp lies beside home and so outside c:.
    std::string expected = "z:\\tmp\\ruvimo-" + std::to_string(geteuid()) + "\\";
    EXPECT_EQ(TempPath(), expected);
    struct stat st;
    // lstat looks at the entry itself, so a link to a directory would not pass as one.
    ASSERT_EQ(lstat(PrivateDir().c_str(), &st), 0) << "created on demand";
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask 07777 takes in the set-id and sticky bits, so these must be clear as well.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, geteuid());

    char small[6] = "#####";
    // Size 4 holds 3 characters and the terminator, and the result is the full length plus 1. The
    // byte at index 4 lies past the size and must keep its '#'.
    EXPECT_EQ(GetTempPathA(4, small), expected.size() + 1);
    EXPECT_STREQ(small, "z:\\");
    EXPECT_EQ(small[4], '#');
}

TEST_F(FilesTemp, WidenedModeIsMadePrivateAgain) {
    ASSERT_EQ(mkdir(PrivateDir().c_str(), 0700), 0);
    // chmod sets the mode exactly, whereas the mode given to mkdir is narrowed by the umask.
    ASSERT_EQ(chmod(PrivateDir().c_str(), 0777), 0);
    EXPECT_FALSE(TempPath().empty());
    struct stat st;
    ASSERT_EQ(stat(PrivateDir().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}

TEST_F(FilesTemp, PlantedLinkOrForeignOwnerIsRefused) {
    std::string elsewhere = sandbox.Root() + "/elsewhere";
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
    ASSERT_EQ(symlink(elsewhere.c_str(), PrivateDir().c_str()), 0);
    // The '#' shows that a failing call writes an empty string and does not just leave the buffer
    // alone.
    char buffer[MAX_PATH] = "#";
    EXPECT_EQ(GetTempPathA(MAX_PATH, buffer), 0u);
    EXPECT_STREQ(buffer, "");
    struct stat st;
    // stat follows the link. Had the call done so too, the target would now have mode 0700, as in
    // the test before this one.
    ASSERT_EQ(stat(elsewhere.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u) << "the link's target is left alone";

    // The skip leaves the test here and marks it as skipped, although the checks above have
    // already run.
    if (geteuid() != 0)
        GTEST_SKIP() << "giving the directory to another user needs root";
    ASSERT_EQ(unlink(PrivateDir().c_str()), 0);
    ASSERT_EQ(mkdir(PrivateDir().c_str(), 0700), 0);
    // The mode is already 0700, so the owner alone is the reason for the refusal.
    ASSERT_EQ(chown(PrivateDir().c_str(), 12345, 12345), 0);
    EXPECT_EQ(GetTempPathA(MAX_PATH, buffer), 0u);
}

TEST_F(FilesTemp, OutsideEveryDriveThereIsNone) {
    // With c: as the only drive, the directory under tmp has no program path that could be
    // returned.
    setenv("RUVIMO_DRIVES", ("c=" + sandbox.Home()).c_str(), 1);
    char buffer[MAX_PATH];
    EXPECT_EQ(GetTempPathA(MAX_PATH, buffer), 0u);
}

TEST_F(FilesTemp, TemporaryJpegIsNeverWrittenThroughALink) {
    // TempPath() already ends in a backslash, so the name has two in a row, which must resolve
    // like one.
    std::string tempJpeg = TempPath() + "\\targa.jpg"; // formed as "%s\targa.jpg"
    std::string victim = sandbox.Home() + "/victim";
    Sandbox::WriteFile(victim, "keep");
    ASSERT_EQ(symlink(victim.c_str(), (PrivateDir() + "/targa.jpg").c_str()), 0);
    EXPECT_EQ(platform::OpenStream(tempJpeg.c_str(), "wb"), nullptr);
    EXPECT_EQ(Sandbox::ReadFile(victim), "keep");

    ASSERT_EQ(unlink((PrivateDir() + "/targa.jpg").c_str()), 0);
    std::FILE* out = platform::OpenStream(tempJpeg.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("jpeg", out);
    std::fclose(out);
    EXPECT_EQ(Sandbox::ReadFile(PrivateDir() + "/targa.jpg"), "jpeg");
}

// "wbx" makes a new file or nothing: an existing file, link or dangling link stays as it is.
TEST_F(FilesTemp, ExclusiveCreationNeverOpensAnExistingName) {
    const std::string name = TempPath() + "\\fresh.jpg";
    const std::string host = PrivateDir() + "/fresh.jpg";
    // This file is never made, so the link to it below dangles.
    const std::string victim = sandbox.Home() + "/victim";
    Sandbox::WriteFile(host, "old");
    EXPECT_EQ(platform::OpenStream(name.c_str(), "wbx"), nullptr);
    EXPECT_EQ(Sandbox::ReadFile(host), "old");

    ASSERT_EQ(unlink(host.c_str()), 0);
    ASSERT_EQ(symlink(victim.c_str(), host.c_str()), 0);
    EXPECT_EQ(platform::OpenStream(name.c_str(), "wbx"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(victim)) << "nothing is made through a dangling link";

    ASSERT_EQ(unlink(host.c_str()), 0);
    std::FILE* out = platform::OpenStream(name.c_str(), "wbx");
    ASSERT_NE(out, nullptr);
    std::fputs("new", out);
    std::fclose(out);
    EXPECT_EQ(Sandbox::ReadFile(host), "new");
    // The file exists and could be read, so the mode is what makes this fail.
    EXPECT_EQ(platform::OpenStream(name.c_str(), "rbx"), nullptr) << "x belongs to w only";
}

} // namespace
