// The program's namespace: drive map, name resolution, current directory, path splitting.
#include "platform/files/host_path.h"
#include "platform/win_files.h"
#include "tests/driver/sandbox.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testdrv::Sandbox;

// Checks the translation between program paths and host paths in both directions, the current
// directory of each drive, and the splitting of paths. Resolved() turns a failed lookup into the
// text "(fails)", so a table can list results and failures side by side. The FilesPaths tests use
// a Sandbox with Photo.JPEG and Sub/Inner.txt, whose mixed case shows whether a result has the
// spelling on disk. The FilesDrives tests change RUVIMO_DRIVES or HOME and then call
// GetLogicalDrives() before they resolve names.
std::string Resolved(const char* path) {
    std::string host;
    return platform::ResolveHostPath(path, &host) ? host : "(fails)";
}

// When the text fits, the call returns its length without the terminator, which is checked here at
// each use. For a buffer that is too small it returns the size needed instead, as a test below
// shows.
std::string CurrentDirectory() {
    char buffer[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, buffer);
    EXPECT_EQ(n, std::string(buffer).size());
    return buffer;
}

class FilesPaths : public ::testing::Test {
  protected:
    // A failed assertion here keeps the test body from running without its files.
    void SetUp() override {
        ASSERT_EQ(mkdir((sandbox.Home() + "/Sub").c_str(), 0755), 0);
        Sandbox::WriteFile(sandbox.Home() + "/Photo.JPEG", "jpeg");
        Sandbox::WriteFile(sandbox.Home() + "/Sub/Inner.txt", "inner");
    }
    Sandbox sandbox;
};

TEST_F(FilesPaths, ResolvesEachNameExactlyOrIgnoringCase) {
    const std::string home = sandbox.Home();
    // Home() is the directory "home" under the sandbox's root, and z: maps to that root, so c:\Sub
    // and z:\home\Sub are the same directory.
    const struct {
        const char* path;
        std::string host;
    } cases[] = {
        {"c:\\photo.jpeg", home + "/Photo.JPEG"},
        {"C:/SUB/inner.TXT", home + "/Sub/Inner.txt"},
        {"c:\\sub\\\\inner.txt", home + "/Sub/Inner.txt"}, // "%s\name" after a trailing '\'
        {"c:\\sub\\..\\.\\photo.jpeg", home + "/Photo.JPEG"},
        {"c:\\..\\..\\photo.jpeg", home + "/Photo.JPEG"}, // ".." stops at the drive root
        {"c:\\sub\\..\\..\\..", home},
        {"c:\\", home},
        {"c:\\new.txt", home + "/new.txt"}, // a new last name is kept as written
        {"c:\\sub\\New.TXT", home + "/Sub/New.TXT"},
        {"z:\\home\\SUB", home + "/Sub"},
        {"c:\\missing\\x.txt", "(fails)"}, // a missing intermediate directory
        {"c:\\photo.jpeg\\x", "(fails)"},  // a file is no directory
        {"q:\\x", "(fails)"},              // an unmapped drive
        {"\\\\server\\share\\x", "(fails)"},
        {"", "(fails)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Resolved(c.path), c.host) << c.path;
}

TEST_F(FilesPaths, ExactNameWinsOverFirstCaseInsensitiveMatch) {
    // In byte order upper case comes before lower, which gives ABC, Abc, abc. The name Abc exists
    // and is taken as it is, while aBC has no exact match and falls to ABC.
    for (const char* name : {"abc", "Abc", "ABC"})
        Sandbox::WriteFile(sandbox.Home() + "/Sub/" + name, name);
    EXPECT_EQ(Resolved("c:\\sub\\Abc"), sandbox.Home() + "/Sub/Abc");
    EXPECT_EQ(Resolved("c:\\sub\\aBC"), sandbox.Home() + "/Sub/ABC") << "first in byte order";
}

TEST_F(FilesPaths, CurrentDirectoryIsKeptPerDriveInWindowsForm) {
    EXPECT_EQ(CurrentDirectory(), "c:\\") << "the host's working directory is outside every drive";
    ASSERT_TRUE(SetCurrentDirectoryA("SUB"));
    EXPECT_EQ(CurrentDirectory(), "c:\\Sub") << "names as spelt on disk, no trailing backslash";
    EXPECT_EQ(Resolved("inner.txt"), sandbox.Home() + "/Sub/Inner.txt");
    EXPECT_EQ(Resolved("..\\photo.jpeg"), sandbox.Home() + "/Photo.JPEG");

    // Going to z: leaves the directory of c: at Sub. A name such as c:inner.txt, with no backslash
    // after the colon, starts from there, and "c:" alone goes back to it.
    ASSERT_TRUE(SetCurrentDirectoryA("z:\\tmp"));
    EXPECT_EQ(CurrentDirectory(), "z:\\tmp");
    EXPECT_EQ(Resolved("c:inner.txt"), sandbox.Home() + "/Sub/Inner.txt") << "c:'s own directory";
    // A leading backslash without a letter means the root of the current drive, so this is
    // z:\home.
    EXPECT_EQ(Resolved("\\home"), sandbox.Home()) << "the root of the current drive";
    ASSERT_TRUE(SetCurrentDirectoryA("c:"));
    EXPECT_EQ(CurrentDirectory(), "c:\\Sub");
    ASSERT_TRUE(SetCurrentDirectoryA(".."));
    EXPECT_EQ(CurrentDirectory(), "c:\\");
    ASSERT_TRUE(SetCurrentDirectoryA(".."));
    EXPECT_EQ(CurrentDirectory(), "c:\\") << "the root's parent is the root";

    // A refused change must leave the current directory as it was. photo.jpeg does exist but is a
    // file.
    for (const char* bad : {"missing", "photo.jpeg", "q:", ""})
        EXPECT_FALSE(SetCurrentDirectoryA(bad)) << bad;
    EXPECT_EQ(CurrentDirectory(), "c:\\");
}

TEST_F(FilesPaths, CurrentDirectoryTruncatesIntoSmallBuffers) {
    ASSERT_TRUE(SetCurrentDirectoryA("c:\\sub"));
    // c:\Sub has 6 characters and needs 7 bytes with its terminator. Sizes 4 and 6 hold 3 and 5
    // characters and return 7, while size 7 holds it all and returns 6.
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(GetCurrentDirectoryA(4, buffer), 7u) << "the size needed with the terminator";
    EXPECT_STREQ(buffer, "c:\\");
    EXPECT_EQ(buffer[4], 'x') << "nothing written past the size";
    EXPECT_EQ(GetCurrentDirectoryA(6, buffer), 7u);
    EXPECT_STREQ(buffer, "c:\\Su");
    EXPECT_EQ(GetCurrentDirectoryA(7, buffer), 6u);
    EXPECT_STREQ(buffer, "c:\\Sub");
}

TEST_F(FilesPaths, CurrentDirectoryNeverExceedsTheProgramsBuffer) {
    std::string host = sandbox.Home();
    std::string program = "c:";
    // Each round adds a backslash and 100 letters while the path stays within 259 characters: 2,
    // 103, 204, and then 305 would be too long. host and program grow together, so both name the
    // same directory.
    while (program.size() + 101 <= MAX_PATH - 1) {
        std::string name(100, 'd');
        host += "/" + name;
        program += "\\" + name;
        ASSERT_EQ(mkdir(host.c_str(), 0755), 0);
    }
    ASSERT_TRUE(SetCurrentDirectoryA(program.c_str())) << program.size() << " characters";
    // 259 - 204 leaves 55 letters, and with the backslash the full path has 204 + 1 + 55 = 260
    // characters. The directory is really made, so only its length can be the reason for the
    // refusal.
    std::string tooLong(MAX_PATH - 1 - program.size(), 'e');
    ASSERT_EQ(mkdir((host + "/" + tooLong).c_str(), 0755), 0);
    EXPECT_FALSE(SetCurrentDirectoryA(tooLong.c_str())) << "260 characters would not fit";
    EXPECT_EQ(CurrentDirectory(), program);
}

TEST(FilesDrives, ListOfDrivesReplacesTheMap) {
    // Two of the six entries count. "bogus" has no equals sign, e has a relative path, one entry
    // has no letter, and the second a comes too late. The capital C and the slash after /home make
    // no difference.
    setenv("RUVIMO_DRIVES", "a=/tmp;C=/home/;bogus;e=relative;=/x;a=/other", 1);
    // Bit 0 is a: and bit 2 is c:, so the mask is 1 + 4 = 5.
    EXPECT_EQ(GetLogicalDrives(), (1u << 0) | (1u << 2));
    EXPECT_EQ(Resolved("c:\\"), "/home");
    EXPECT_EQ(Resolved("a:\\"), "/tmp") << "the first entry of a letter counts";
    EXPECT_EQ(Resolved("e:\\"), "(fails)");
}

TEST(FilesDrives, DefaultMapIsHomeAndHostRoot) {
    Sandbox sandbox;
    unsetenv("RUVIMO_DRIVES");
    setenv("HOME", sandbox.Home().c_str(), 1);
    DWORD drives = GetLogicalDrives();
    EXPECT_TRUE(drives & (1u << 2));
    // Bit 25 is z:, the last letter.
    EXPECT_TRUE(drives & (1u << 25));
    EXPECT_FALSE(drives & 1u) << "no floppy";
    EXPECT_EQ(Resolved("c:\\x"), sandbox.Home() + "/x");
    EXPECT_EQ(Resolved("z:\\"), "/");
    // The first ".." leaves /etc for the root, and the second stays there.
    EXPECT_EQ(Resolved("Z:\\ETC\\..\\.."), "/");
}

// The home directory of the user database's entry for us, as getent reads it.
std::string DatabaseHome() {
    // Asks a separate program, so the expected value does not come from the code under test. The
    // home directory is the sixth field of the entry, parted by colons.
    const std::string command = "getent passwd " + std::to_string(geteuid()) + " | cut -d: -f6";
    std::FILE* pipe = popen(command.c_str(), "r");
    char line[4096] = {};
    const bool read = pipe && std::fgets(line, sizeof line, pipe);
    if (pipe)
        pclose(pipe);
    // A failed read gives an empty string, which the caller's assertion catches. fgets keeps the
    // newline, and with it the text would not equal a resolved path.
    std::string home = read ? line : "";
    if (!home.empty() && home.back() == '\n')
        home.pop_back();
    return home;
}

TEST(FilesDrives, WithoutAnAbsoluteHomeDriveCIsTheAccountsHome) {
    unsetenv("RUVIMO_DRIVES");
    const std::string account = DatabaseHome();
    ASSERT_FALSE(account.empty());
    // The cast gives both elements one type, without which the type of the list cannot be deduced.
    for (const char* home : {static_cast<const char*>(nullptr), "relative/home"}) {
        if (home)
            setenv("HOME", home, 1);
        else
            unsetenv("HOME");
        GetLogicalDrives();
        EXPECT_EQ(Resolved("c:\\"), account) << (home ? home : "HOME unset");
    }
}

TEST_F(FilesPaths, HostPathsMapBackToTheDeepestDrive) {
    // Home() lies below both drives, and the deeper one wins: home/Sub under the root becomes
    // c:\Sub and not z:\home\Sub.
    const struct {
        std::string host;
        // Null where the host path must not map: outside every drive, relative, or with a
        // backslash in a name, which a program path would read as a separator.
        const char* path;
    } cases[] = {
        {sandbox.Home() + "/Sub/Inner.txt", "c:\\Sub\\Inner.txt"},
        {sandbox.Home(), "c:\\"},
        {sandbox.Root() + "/tmp/", "z:\\tmp"},
        {sandbox.Root() + "/tmp/../home/./Sub", "c:\\Sub"},
        {sandbox.Root(), "z:\\"},
        {"/", nullptr},
        {"relative/x", nullptr},
        {sandbox.Home() + "/back\\slash", nullptr},
    };
    for (const auto& c : cases) {
        std::string path;
        bool mapped = platform::ProgramPathOfHost(c.host, &path);
        EXPECT_EQ(mapped, c.path != nullptr) << c.host;
        // Both conditions are needed, since comparing a string with a null pointer would crash
        // where the check above has already reported the mismatch.
        if (mapped && c.path) {
            EXPECT_EQ(path, c.path) << c.host;
        }
    }
}

TEST(FilesSplitPath, SplitsLikeTheRunTime) {
    // Put end to end, the four parts give back the path in each row: dir keeps its last separator
    // and ext its dot. The extension starts at the last dot of the last name, so the dot in /a.b/
    // does not count, and ".." splits into "." and ".".
    const struct {
        const char* path;
        const char* drive;
        const char* dir;
        const char* fname;
        const char* ext;
    } cases[] = {
        {"c:\\dir\\photo.jpeg", "c:", "\\dir\\", "photo", ".jpeg"},
        {"photo.jpeg", "", "", "photo", ".jpeg"},
        {"d:/a.b/name", "d:", "/a.b/", "name", ""},
        {"archive.tar.gz", "", "", "archive.tar", ".gz"},
        {"..", "", "", ".", "."},
        {".profile", "", "", "", ".profile"},
        {"c:", "c:", "", "", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        char drive[_MAX_DRIVE], dir[_MAX_DIR], fname[_MAX_FNAME], ext[_MAX_EXT];
        _splitpath(c.path, drive, dir, fname, ext);
        EXPECT_STREQ(drive, c.drive) << c.path;
        EXPECT_STREQ(dir, c.dir) << c.path;
        EXPECT_STREQ(fname, c.fname) << c.path;
        EXPECT_STREQ(ext, c.ext) << c.path;
    }
}

TEST(FilesSplitPath, CutsPartsToTheirBuffersAndSkipsNullOnes) {
    std::string longName = std::string(300, 'n') + "." + std::string(300, 'e');
    // One byte more than the size _splitpath may use. The '#' in it would be lost if a part were
    // written too far.
    char fname[_MAX_FNAME + 1], ext[_MAX_EXT + 1];
    fname[_MAX_FNAME] = ext[_MAX_EXT] = '#';
    _splitpath(longName.c_str(), nullptr, nullptr, fname, ext);
    // One place goes to the terminator. In the extension the dot takes another, which leaves
    // _MAX_EXT - 2 letters.
    EXPECT_EQ(std::string(fname), std::string(_MAX_FNAME - 1, 'n'));
    EXPECT_EQ(std::string(ext), "." + std::string(_MAX_EXT - 2, 'e'));
    EXPECT_EQ(fname[_MAX_FNAME], '#');
    EXPECT_EQ(ext[_MAX_EXT], '#');
}

} // namespace
