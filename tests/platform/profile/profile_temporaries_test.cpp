// The temporary files through which the profile functions replace an INI file: none is left
// by a failed write, and those that killed writers left are cleared at the file's first use.
#include "platform/win_profile.h"
#include "tests/driver/sandbox.h"

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using testdrv::Sandbox;

// The entries of a folder, sorted.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

class ProfileTemporaries : public ::testing::Test {
  protected:
    std::string InWindir(const std::string& name) const {
        return sandbox.WindowsDirectory() + "/" + name;
    }
    Sandbox sandbox;
};

TEST_F(ProfileTemporaries, KilledWritersLeftoversGoAtTheFirstUseButNoLiveWritersFile) {
    // Another process is replacing busy.ini: it holds the folder while its file exists.
    Sandbox::WriteFile(InWindir(".busy.ini.Q7x2Lm"), "being written");
    const int folder = open(sandbox.WindowsDirectory().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(flock(folder, LOCK_SH), 0);
    EXPECT_EQ(GetPrivateProfileIntA("Prefs", "RateMode", 1, "busy.ini"), 1u);
    close(folder);

    Sandbox::WriteFile(InWindir("ruvimo.ini"), "[Prefs]\nRateMode=2\n");
    Sandbox::WriteFile(InWindir(".ruvimo.ini.Ab12Z9"), "[Prefs]\nRateMode=0\n"); // left behind
    const char* others[] = {".ruvimo.ini.bak", ".ruvimo.ini.Ab12Z9x", ".ruvimo.ini.Ab-2Z9",
                            "ruvimo.ini.Ab12Z9", ".other.ini.Ab12Z9"};
    for (const char* name : others)
        Sandbox::WriteFile(InWindir(name), "not ours to remove");
    Sandbox::WriteFile(sandbox.Home() + "/target", "linked to");
    ASSERT_EQ(symlink((sandbox.Home() + "/target").c_str(), InWindir(".ruvimo.ini.Lnk123").c_str()),
              0);
    ASSERT_EQ(mkdir(InWindir(".ruvimo.ini.Dir123").c_str(), 0700), 0);

    EXPECT_EQ(GetPrivateProfileIntA("Prefs", "RateMode", 1, "ruvimo.ini"), 2u);
    std::vector<std::string> kept(std::begin(others), std::end(others));
    kept.insert(kept.end(),
                {".busy.ini.Q7x2Lm", ".ruvimo.ini.Dir123", ".ruvimo.ini.Lnk123", "ruvimo.ini"});
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(sandbox.WindowsDirectory()), kept);
    EXPECT_EQ(Sandbox::ReadFile(sandbox.Home() + "/target"), "linked to");
}

// The file system refuses more bytes (a full disk, a quota): the old text stays, and so
// does nothing else.
TEST_F(ProfileTemporaries, AFailedWriteLeavesNoTemporaryFile) {
    const std::string old = "[Prefs]\nRateMode=2\n" + std::string(64 * 1024, ';') + "\n";
    Sandbox::WriteFile(InWindir("ruvimo.ini"), old);
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const rlimit small = {16 * 1024, saved.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const BOOL written = WritePrivateProfileStringA("Prefs", "RateMode", "0", "ruvimo.ini");
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_FALSE(written);
    EXPECT_EQ(Names(sandbox.WindowsDirectory()), std::vector<std::string>{"ruvimo.ini"});
    EXPECT_EQ(Sandbox::ReadFile(InWindir("ruvimo.ini")), old);
}

} // namespace
