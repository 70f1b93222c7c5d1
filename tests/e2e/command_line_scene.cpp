// The program started with a path, by hand and by the desktop through its desktop entry: the
// folder it browses and the entry current, as the title shows them; a path that does not
// exist is reported on stderr and the program starts as without one.
#include "tests/e2e/scene.h"

#include <fstream>
#include <sstream>

namespace e2e {
namespace {

struct StartCase {
    const char* name;
    const char* argument; // below the sandbox's root; none when null
    const char* title;
    const char* complaint; // on stderr
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

const StartCase kStartCases[] = {
    {"NoPath", nullptr, "c:\\pics", ""},
    {"AFolder", "home/pics", "c:\\pics\\..", ""},
    {"AFile", "home/pics/b.txt", "c:\\pics\\b.txt", ""},
    {"AFileOutsideTheHomeDrive", "outside.txt", "z:\\outside.txt", ""},
    {"AMissingPath", "home/gone.jpg", "c:\\pics", ": No such file or directory\n"},
};

class E2eCommandLine : public Scene, public testing::WithParamInterface<StartCase> {
  protected:
    void SetUp() override {
        MakeFolder("pics");
        MakeFile("pics/a.txt", "a");
        MakeFile("pics/b.txt", "b");
        testdrv::Sandbox::WriteFile(sandbox.Root() + "/outside.txt", "o");
    }
    std::string Log() const {
        std::ifstream log(sandbox.Root() + "/program.log");
        std::stringstream text;
        text << log.rdbuf();
        return text.str();
    }
};

TEST_P(E2eCommandLine, StartsWhereThePathSays) {
    const StartCase& c = GetParam();
    std::vector<std::string> arguments;
    if (c.argument)
        arguments.push_back(sandbox.Root() + "/" + c.argument);
    ASSERT_NO_FATAL_FAILURE(Start(RUVIMO_PROGRAM, arguments));
    EXPECT_TRUE(TitleSoon(c.title));
    if (*c.complaint) {
        EXPECT_NE(Log().find("ruvimo: " + arguments[0] + c.complaint), std::string::npos) << Log();
    }
    EXPECT_EQ(CloseMainWindow(), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, E2eCommandLine, testing::ValuesIn(kStartCases),
                         [](const testing::TestParamInfo<StartCase>& c) {
                             return std::string(c.param.name);
                         });

using E2eDesktopEntry = E2eCommandLine;

// The desktop's launcher runs the entry's Exec line with the file, the program found on PATH.
TEST_F(E2eDesktopEntry, OpensTheFileItIsLaunchedOn) {
    const std::string binary = RUVIMO_PROGRAM;
    Environment env = ProgramEnvironment();
    SetVariable(env, "PATH", binary.substr(0, binary.rfind('/')) + ":/usr/bin:/bin");
    if (e2e::Run({"/bin/sh", "-c", "command -v gio"}, env).status != 0)
        GTEST_SKIP() << "gio is not installed";
    ASSERT_NO_FATAL_FAILURE(StartThrough(
        {"gio", "launch", RUVIMO_SOURCE_DIR "/data/ruvimo.desktop", HostPath("pics/b.txt")}, env));
    EXPECT_TRUE(TitleSoon("c:\\pics\\b.txt"));
}

} // namespace
} // namespace e2e
