// The private profile functions over files in the Windows directory and through the drive map.
#include "platform/win_profile.h"
#include "tests/driver/sandbox.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using testdrv::Sandbox;

class ProfileFunctions : public ::testing::Test {
  protected:
    // The host path of the file that the bare name "ruvimo.ini" stands for in the calls, so tests
    // can write and inspect it directly.
    std::string IniPath() const { return sandbox.WindowsDirectory() + "/ruvimo.ini"; }
    // Reads a key through a buffer said to hold size characters; size must not exceed the 300
    // really there. Each read also checks that the returned count equals the length of the text,
    // without the terminator.
    std::string ReadString(const char* key, DWORD size = 300, const char* def = "default") {
        char buffer[300] = {};
        DWORD n = GetPrivateProfileStringA("Prefs", key, def, buffer, size, "ruvimo.ini");
        EXPECT_EQ(n, std::string(buffer).size());
        return buffer;
    }
    // The test framework builds a new fixture for each test, so each one gets its own sandbox.
    Sandbox sandbox;
};

TEST_F(ProfileFunctions, MissingFileOrKeyGivesDefaults) {
    EXPECT_EQ(GetPrivateProfileIntA("Prefs", "RateMode", 1, "ruvimo.ini"), 1u);
    EXPECT_EQ(ReadString("LastDir"), "default");
    // A null default reads as the empty string.
    EXPECT_EQ(ReadString("LastDir", 300, nullptr), "");
    Sandbox::WriteFile(IniPath(), "[Prefs]\nOther=1\n");
    EXPECT_EQ(GetPrivateProfileIntA("Prefs", "PauseLength", 5, "ruvimo.ini"), 5u);
    // A key named Other exists, but in [Prefs]; without an [Other] section the default is used.
    EXPECT_EQ(GetPrivateProfileIntA("Other", "Other", 7, "ruvimo.ini"), 7u);
}

TEST_F(ProfileFunctions, NumbersAreTheLeadingDigits) {
    // B skips the blanks and stops at x, giving 17. E is the largest 32-bit unsigned value. In F
    // the minus sign is no digit, so the result is 0.
    Sandbox::WriteFile(IniPath(), "[Prefs]\nA=42\nB=  17xyz\nC=abc\nD=\nE=4294967295\nF=-3\n");
    const struct {
        const char* key;
        UINT value;
    } cases[] = {{"A", 42}, {"b", 17}, {"C", 0}, {"D", 0}, {"E", 4294967295u}, {"F", 0}};
    // The default, 99, is the expected value of no row, so a key that was not found would show. A
    // key that is present but has no digits gives 0, not the default.
    for (const auto& c : cases)
        EXPECT_EQ(GetPrivateProfileIntA("Prefs", c.key, 99, "ruvimo.ini"), c.value) << c.key;
}

TEST_F(ProfileFunctions, StringsAreCutToTheBuffer) {
    Sandbox::WriteFile(IniPath(), "[Prefs]\nLastDir=c:\\photos\n");
    EXPECT_EQ(ReadString("LastDir"), "c:\\photos");
    // Five characters hold four of the text and the terminator, so "c:\photos" becomes "c:\p". The
    // default is cut in the same way: four leave "def".
    EXPECT_EQ(ReadString("LastDir", 5), "c:\\p");
    EXPECT_EQ(ReadString("Missing", 4), "def");
    char untouched = '#';
    // With a size of 0 there is no room even for the terminator, so the buffer must stay as it
    // was.
    EXPECT_EQ(GetPrivateProfileStringA("Prefs", "LastDir", "", &untouched, 0, "ruvimo.ini"), 0u);
    EXPECT_EQ(untouched, '#');
}

TEST_F(ProfileFunctions, NewFileHoldsTheKeysInTheOrderWritten) {
    // With the Windows directory gone, the first write has to create it along with the file.
    ASSERT_EQ(rmdir(sandbox.WindowsDirectory().c_str()), 0);
    // 3 + 256 = 259 characters, which with the terminator exactly fill the 260 character buffer
    // used for reading back.
    std::string lastDir = "c:\\" + std::string(256, 'd');
    ASSERT_EQ(lastDir.size(), 259u);
    for (const char* key : {"RateMode", "DitherMode", "SortMode"})
        EXPECT_TRUE(WritePrivateProfileStringA("Prefs", key, "1", "ruvimo.ini"));
    EXPECT_TRUE(WritePrivateProfileStringA("Prefs", "LastDir", lastDir.c_str(), "ruvimo.ini"));
    EXPECT_EQ(Sandbox::ReadFile(IniPath()),
              "[Prefs]\nRateMode=1\nDitherMode=1\nSortMode=1\nLastDir=" + lastDir + "\n");
    struct stat st;
    ASSERT_EQ(stat(sandbox.WindowsDirectory().c_str(), &st), 0) << "made on demand";
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(ReadString("LastDir", 260), lastDir) << "259 characters read back whole";
}

TEST_F(ProfileFunctions, RewriteKeepsEverythingElse) {
    Sandbox::WriteFile(IniPath(), "; mine\n[Window]\nx=1\n\n[Prefs]\nRateMode=2\n; note\n");
    // An unusual mode shows whether the rewritten file takes over the old permissions or gets
    // fresh ones.
    ASSERT_EQ(chmod(IniPath().c_str(), 0640), 0);
    // Case is ignored in finding the section and key. The key line takes the new spelling, while
    // the section header keeps its own.
    EXPECT_TRUE(WritePrivateProfileStringA("prefs", "ratemode", "0", "ruvimo.ini"));
    EXPECT_TRUE(WritePrivateProfileStringA("Prefs", "LoopFlag", "1", "ruvimo.ini"));
    EXPECT_EQ(Sandbox::ReadFile(IniPath()),
              "; mine\n[Window]\nx=1\n\n[Prefs]\nratemode=0\nLoopFlag=1\n; note\n");
    struct stat st;
    ASSERT_EQ(stat(IniPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "permissions kept";
    // A null value erases the key, and a null key erases the whole section, here together with the
    // blank line after it.
    EXPECT_TRUE(WritePrivateProfileStringA("Prefs", "LoopFlag", nullptr, "ruvimo.ini"));
    EXPECT_TRUE(WritePrivateProfileStringA("Window", nullptr, nullptr, "ruvimo.ini"));
    EXPECT_EQ(Sandbox::ReadFile(IniPath()), "; mine\n[Prefs]\nratemode=0\n; note\n");
    std::vector<std::string> names;
    DIR* dir = opendir(sandbox.WindowsDirectory().c_str());
    ASSERT_NE(dir, nullptr);
    while (const dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    EXPECT_EQ(names, std::vector<std::string>{"ruvimo.ini"}) << "no temporary file left behind";
}

TEST_F(ProfileFunctions, TextThatWouldChangeTheFilesShapeIsRefused) {
    Sandbox::WriteFile(IniPath(), "[Prefs]\nLastDir=c:\\\n");
    // Written out as they stand, these would be read back as something else. For example
    // "Last=Dir" with value x would become the key Last with value "Dir=x", and "; x" would turn
    // into a comment.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"Prefs", "LastDir", "c:\\x\n[Prefs]\nSortMode=3"}, // a directory name with a line break
        {"Prefs", "LastDir", "c:\\x\r"},
        {"Prefs", "Last=Dir", "x"},
        {"Prefs", "[Evil]", "x"},
        {"Prefs", "; x", "x"},
        {"Prefs", "", "x"},
        {"Pr]efs", "k", "x"},
        {"Pr\nefs", "k", "x"},
        {nullptr, "k", "x"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(WritePrivateProfileStringA(c.section, c.key, c.value, "ruvimo.ini"))
            << (c.value ? c.value : "");
    // A refused write must leave the file exactly as it was.
    EXPECT_EQ(Sandbox::ReadFile(IniPath()), "[Prefs]\nLastDir=c:\\\n");
}

TEST_F(ProfileFunctions, UnreadableFilesAreNeitherReadNorReplaced) {
    // The run of semicolons alone is 1048576 bytes, so the lines around it push the file over the
    // limit. RateMode=2 stands at the very start, so getting the default, 1, shows that nothing
    // was read.
    std::string big = "[Prefs]\nRateMode=2\n" + std::string((1 << 20), ';') + "\n";
    Sandbox::WriteFile(IniPath(), big);
    EXPECT_EQ(GetPrivateProfileIntA("Prefs", "RateMode", 1, "ruvimo.ini"), 1u) << "over 1 MiB";
    EXPECT_FALSE(WritePrivateProfileStringA("Prefs", "RateMode", "0", "ruvimo.ini"));
    EXPECT_EQ(Sandbox::ReadFile(IniPath()), big);

    ASSERT_EQ(unlink(IniPath().c_str()), 0);
    // Opening a pipe for reading normally blocks until a writer appears, so a careless open would
    // hang the test here.
    ASSERT_EQ(mkfifo(IniPath().c_str(), 0600), 0);
    EXPECT_EQ(GetPrivateProfileIntA("Prefs", "RateMode", 1, "ruvimo.ini"), 1u) << "no wait";
    EXPECT_FALSE(WritePrivateProfileStringA("Prefs", "RateMode", "0", "ruvimo.ini"));
    struct stat st;
    ASSERT_EQ(lstat(IniPath().c_str(), &st), 0);
    // The pipe must still be there: the failed write may not have put a regular file in its place.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(ProfileFunctions, PathsWithADirectoryGoThroughTheDriveMap) {
    // The directory is "Conf" on the host, but the calls name it in other cases, so the lookup has
    // to ignore case.
    ASSERT_EQ(mkdir((sandbox.Home() + "/Conf").c_str(), 0755), 0);
    EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "v", "c:\\conf\\My.ini"));
    EXPECT_EQ(Sandbox::ReadFile(sandbox.Home() + "/Conf/My.ini"), "[S]\nk=v\n");
    // The value v has no digits and gives 0. The default, 3, would mean that the file was not
    // found under this spelling.
    EXPECT_EQ(GetPrivateProfileIntA("S", "k", 3, "c:\\CONF\\my.INI"), 0u);
    // A missing directory in a full path is not created, unlike the Windows directory.
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", "c:\\nodir\\my.ini"));
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", ".."));
}

} // namespace
