// Paths handed to the program from outside (its command line): the program path each names,
// and why one names none.
#include "platform/host_argument.h"
#include "tests/driver/sandbox.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testdrv::Sandbox;

class FilesArgument : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(mkdir((sandbox.Home() + "/Sub").c_str(), 0755), 0);
        ASSERT_EQ(mkdir((sandbox.Root() + "/other").c_str(), 0755), 0);
        Sandbox::WriteFile(sandbox.Home() + "/Sub/Inner.txt", "inner");
        Sandbox::WriteFile(sandbox.Root() + "/other/x", "x");
        Sandbox::WriteFile(sandbox.Root() + "/y", "y");
        ASSERT_EQ(symlink((sandbox.Root() + "/other").c_str(), (sandbox.Home() + "/link").c_str()),
                  0);
        ASSERT_EQ(symlink("../../other/x", (sandbox.Home() + "/Sub/flink").c_str()), 0);
        ASSERT_EQ(chdir((sandbox.Home() + "/Sub").c_str()), 0);
    }
    Sandbox sandbox;
};

TEST_F(FilesArgument, NamesTheFileOnTheDeepestDriveAsTheHostReadsThePath) {
    const struct {
        std::string host;
        const char* path;
    } cases[] = {
        {sandbox.Home() + "/Sub/Inner.txt", "c:\\Sub\\Inner.txt"},
        {"Inner.txt", "c:\\Sub\\Inner.txt"},
        {".", "c:\\Sub"},
        {"..//./Sub/", "c:\\Sub"},
        {"../", "c:\\"},
        // Outside c:, on z: (the sandbox stands for the host root).
        {"../../other/x", "z:\\other\\x"},
        {sandbox.Root(), "z:\\"},
        // ".." after a link leads where the link leads; a link to a file stays the link.
        {"../link/../y", "z:\\y"},
        {"flink", "c:\\Sub\\flink"},
    };
    for (const auto& c : cases) {
        std::string path, error;
        EXPECT_TRUE(platform::ProgramPathOfHostArgument(c.host.c_str(), &path, &error))
            << c.host << ": " << error;
        EXPECT_EQ(path, c.path) << c.host;
    }
}

TEST_F(FilesArgument, SaysWhyItNamesNone) {
    std::string deep = sandbox.Home();
    for (int i = 0; i < 3; ++i) {
        deep += "/" + std::string(100, 'd');
        ASSERT_EQ(mkdir(deep.c_str(), 0755), 0);
    }
    const struct {
        std::string host;
        const char* error;
    } cases[] = {
        {"missing.jpg", "No such file or directory"},
        {"", "No such file or directory"},
        {"Inner.txt/", "Not a directory"},
        {"/", "not on any drive"}, // the sandbox's map has no drive for the host root
        {deep, "File name too long"},
    };
    for (const auto& c : cases) {
        std::string path = "unchanged", error;
        EXPECT_FALSE(platform::ProgramPathOfHostArgument(c.host.c_str(), &path, &error)) << c.host;
        EXPECT_EQ(error, c.error) << c.host;
        EXPECT_EQ(path, "unchanged") << c.host;
    }
}

} // namespace
