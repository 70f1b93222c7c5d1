// The program's arguments that end it at once, run as a program: what each prints on which
// stream, and its exit status. (Those that start the window are end-to-end scenes.)
#include "tests/driver/sandbox.h"
#include "tests/e2e/child_process.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = "Usage: ruvimo [--help] [--version] [PATH]\n"
                               "Try 'ruvimo --help' for more information.\n";

TEST(ProgramArguments, HelpVersionAndMisuse) {
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string out; // the start of stdout
        std::string err;
    } cases[] = {
        {{"--help"}, 0, "Usage: ruvimo [PATH]\nBrowse folders of pictures.\n", ""},
        {{"--help", "a", "b", "--bogus"}, 0, "Usage: ruvimo [PATH]\n", ""},
        {{"--version"}, 0, "ruvimo " RUVIMO_VERSION "\n", ""},
        {{"--bogus"}, 2, "", std::string("ruvimo: unrecognized option '--bogus'\n") + kUsage},
        {{"-h"}, 2, "", std::string("ruvimo: unrecognized option '-h'\n") + kUsage},
        {{"--he"}, 2, "", std::string("ruvimo: unrecognized option '--he'\n") + kUsage},
        {{"--bogus", "--help"},
         2,
         "",
         std::string("ruvimo: unrecognized option '--bogus'\n") + kUsage},
        {{"a", "b"}, 2, "", std::string("ruvimo: more than one PATH\n") + kUsage},
        {{"--", "--help", "b"}, 2, "", std::string("ruvimo: more than one PATH\n") + kUsage},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{RUVIMO_PROGRAM};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const e2e::RunResult result = e2e::Run(argv);
        const std::string shown = testing::PrintToString(c.arguments);
        EXPECT_EQ(result.status, c.status) << shown;
        EXPECT_EQ(result.out.substr(0, c.out.size()), c.out) << shown;
        if (c.out.empty()) {
            EXPECT_EQ(result.out, "") << shown;
        }
        EXPECT_EQ(result.err, c.err) << shown;
    }
}

// The complaint comes before the start, which here fails for want of a display: it is the
// first line on stderr, and stdout stays empty.
TEST(ProgramArguments, AMissingPathIsReportedOnStderrAndTheProgramStartsAnyway) {
    testdrv::Sandbox sandbox;
    e2e::Environment env = e2e::CurrentEnvironment();
    e2e::SetVariable(env, "QT_QPA_PLATFORM", "xcb");
    e2e::SetVariable(env, "DISPLAY", ":2147483647");
    const std::string missing = sandbox.Root() + "/gone.jpg";
    const e2e::RunResult result = e2e::Run({RUVIMO_PROGRAM, missing}, env);
    EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1),
              "ruvimo: " + missing + ": No such file or directory\n");
    EXPECT_GT(result.err.size(), missing.size() + 36) << "the program went on to start";
    EXPECT_EQ(result.out, "");
}

} // namespace
