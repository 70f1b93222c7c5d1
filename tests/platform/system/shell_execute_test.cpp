/*
 * Runs ShellExecuteA against a fake opener script and checks what reaches it. The fixture puts the
 * script first on PATH, and each run of it leaves a file under Calls() that RecordedCalls turns
 * back into a Call. Since the opener is a separate process, a test first makes its calls through
 * Open and then polls with WaitForCalls before it looks at the arguments. PATH and the working
 * directory belong to the whole process, so SetUp saves them and TearDown puts them back.
 */
#include "platform/win_files.h"
#include "platform/win_shell.h"
#include "tests/driver/sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kShowNormal = 1;
// A descriptor left open without close-on-exec; the opener must not inherit it.
constexpr int kStrayDescriptor = 77;

// One run of the opener: pid comes from the name of its file, args from the contents, and
// inheritedStray from whether a marker file lies beside it.
struct Call {
    std::string pid;
    std::vector<std::string> args;
    bool inheritedStray;
};

// A stand-in opener named xdg-open, first on PATH, that records each call in a file of its own
// under "calls": its arguments, each ended by a NUL byte, and whether it holds descriptor 77.
class ShellExecute : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        savedPath_ = path ? path : "";
        ASSERT_NE(getcwd(savedDirectory_, sizeof savedDirectory_), nullptr);
        ASSERT_EQ(mkdir(Bin().c_str(), 0700), 0);
        ASSERT_EQ(mkdir(Calls().c_str(), 0700), 0);
        ASSERT_EQ(mkdir(Docs().c_str(), 0700), 0);
        // The shell, not C++, expands $$ to the script's own process id. Openers that run at the
        // same time therefore write to different files, and the test learns which process to look
        // for in /proc.
        const std::string out = Calls() + "/call.$$";
        // The arguments go to a .tmp name, then the .stray marker is made if needed, and the
        // rename comes last. A file with its final name is therefore complete and its marker
        // already settled, even if the test reads the directory while the script runs.
        testdrv::Sandbox::WriteFile(Bin() + "/xdg-open",
                                    "#!/bin/sh\n"
                                    "{ for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > " +
                                        out +
                                        ".tmp\n"
                                        "if [ -e /proc/$$/fd/77 ]; then : > " +
                                        out +
                                        ".stray; fi\n"
                                        "mv " +
                                        out + ".tmp " + out + "\n");
        ASSERT_EQ(chmod((Bin() + "/xdg-open").c_str(), 0700), 0);
        // The system directories stay on PATH because the script needs mv.
        setenv("PATH", (Bin() + ":/usr/bin:/bin").c_str(), 1);
        // Anything a shell ran by mistake would act here.
        ASSERT_EQ(chdir(box_.Root().c_str()), 0);
    }

    // Later tests of the same process see the environment as it was.
    void TearDown() override {
        setenv("PATH", savedPath_.c_str(), 1);
        EXPECT_EQ(chdir(savedDirectory_), 0);
    }

    std::string Bin() const { return box_.Root() + "/bin"; }
    std::string Calls() const { return box_.Root() + "/calls"; }
    std::string Docs() const { return box_.Home() + "/docs"; }

    // ShellExecuteA hands back a number dressed as a handle: above 32 means success, anything
    // lower is an error code such as SE_ERR_FNF. The cast lets tests compare it as an int.
    static int Open(const char* file, const char* directory, const char* operation = "open",
                    const char* parameters = nullptr) {
        return static_cast<int>(reinterpret_cast<std::intptr_t>(
            ShellExecuteA(nullptr, operation, file, parameters, directory, kShowNormal)));
    }

    std::vector<Call> RecordedCalls() const {
        std::vector<Call> calls;
        DIR* dir = opendir(Calls().c_str());
        if (!dir)
            return calls;
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            // The prefix is five characters long, so a dot found from index 5 on belongs to a
            // suffix: "call.812" is kept, "call.812.tmp" and "call.812.stray" are skipped.
            if (name.rfind("call.", 0) != 0 || name.find('.', 5) != std::string::npos)
                continue;
            Call call{name.substr(5), {}, false};
            const std::string bytes = testdrv::Sandbox::ReadFile(Calls() + "/" + name);
            for (std::size_t at = 0; at < bytes.size();) {
                // For the bytes a, NUL, b, NUL the first round finds end 1, stores "a" and moves
                // to 2; the second finds end 3, stores "b" and stops at 4. An empty argument is
                // kept as an empty string. Text without a closing NUL is taken up to the end.
                const std::size_t end = bytes.find('\0', at);
                call.args.push_back(bytes.substr(at, end - at));
                at = end == std::string::npos ? bytes.size() : end + 1;
            }
            call.inheritedStray = access((Calls() + "/" + name + ".stray").c_str(), F_OK) == 0;
            calls.push_back(call);
        }
        closedir(dir);
        return calls;
    }

    // The recorded calls once there are `count` of them (or after a generous bound).
    std::vector<Call> WaitForCalls(std::size_t count) const {
        // When time runs out the calls found so far are returned, so callers must check the size
        // before they index the result.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        std::vector<Call> calls = RecordedCalls();
        while (calls.size() < count && std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            calls = RecordedCalls();
        }
        return calls;
    }

    // True once the process has been reaped (a zombie keeps its /proc entry).
    static bool Reaped(const std::string& pid) {
        // The parent may collect its child a little after the script has written its file, so the
        // entry in /proc is given time to vanish.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (access(("/proc/" + pid).c_str(), F_OK) == 0) {
            if (std::chrono::steady_clock::now() >= give_up)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    testdrv::Sandbox box_;
    std::string savedPath_;
    char savedDirectory_[4096] = {};
};

TEST_F(ShellExecute, PassesTheAbsoluteHostPathAsOneUntouchedArgument) {
    // Two names look like options, one holds quotes and several forms of shell syntax, and one has
    // bytes outside ASCII. None contains a slash, because each must be a single file directly in
    // Docs().
    const std::vector<std::string> names = {
        "-x.jpg",
        "--help",
        "a b 'c\" $(touch pwned) `touch pwned` ; touch pwned & d.jpg",
        "\xC3\xA9t\xC3\xA9 photo.jpg",
    };
    const int stray = open("/dev/null", O_RDONLY); // no close-on-exec
    ASSERT_GE(stray, 0);
    // The script tests for exactly number 77, and dup2 makes the copy without the close-on-exec
    // flag, so only the code that starts the opener can keep it out.
    ASSERT_EQ(dup2(stray, kStrayDescriptor), kStrayDescriptor);
    close(stray);
    std::vector<std::string> expected;
    for (const std::string& name : names) {
        testdrv::Sandbox::WriteFile(Docs() + "/" + name, "x");
        expected.push_back(Docs() + "/" + name);
        EXPECT_GT(Open(name.c_str(), "c:\\docs"), 32) << name;
    }

    const std::vector<Call> calls = WaitForCalls(names.size());
    ASSERT_EQ(calls.size(), names.size());
    std::vector<std::string> arrived;
    for (const Call& call : calls) {
        ASSERT_EQ(call.args.size(), 1u) << "one argument per call";
        arrived.push_back(call.args[0]);
        EXPECT_FALSE(call.inheritedStray) << "descriptor " << kStrayDescriptor << " leaked";
        EXPECT_TRUE(Reaped(call.pid)) << "the opener was left a zombie";
    }
    // Openers may finish in any order and readdir promises none, so both lists are sorted before
    // they are compared.
    std::sort(arrived.begin(), arrived.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(arrived, expected);
    // The relative name is looked up in the sandbox root, where SetUp moved the process; the next
    // check covers the directory of the documents.
    EXPECT_NE(access("pwned", F_OK), 0) << "a shell ran part of a name";
    EXPECT_NE(access((Docs() + "/pwned").c_str(), F_OK), 0);
    close(kStrayDescriptor);
    close(stray);
}

TEST_F(ShellExecute, ResolvesTheNameAgainstTheDirectoryOrTheCurrentDirectory) {
    testdrv::Sandbox::WriteFile(Docs() + "/Pic.JPG", "x");
    // The calls spell the name and the directory in other cases, yet the opener must get the path
    // as it is spelled on disk.
    const std::string host = Docs() + "/Pic.JPG";
    EXPECT_GT(Open("pic.jpg", "C:\\DOCS"), 32);
    EXPECT_GT(Open("c:\\docs\\pic.jpg", "c:\\elsewhere"), 32) << "an absolute name ignores it";
    // With a null directory the name is resolved against the current directory set here.
    ASSERT_TRUE(SetCurrentDirectoryA("c:\\docs"));
    EXPECT_GT(Open("PIC.jpg", nullptr), 32);

    const std::vector<Call> calls = WaitForCalls(3);
    ASSERT_EQ(calls.size(), 3u);
    for (const Call& call : calls)
        EXPECT_EQ(call.args, std::vector<std::string>{host});
}

TEST_F(ShellExecute, FailuresStartNoOpener) {
    testdrv::Sandbox::WriteFile(Docs() + "/pic.jpg", "x");
    // A missing file in an existing directory and a missing directory give different codes, so the
    // two cases are kept apart.
    EXPECT_EQ(Open("missing.jpg", "c:\\docs"), SE_ERR_FNF);
    EXPECT_EQ(Open("c:\\nowhere\\pic.jpg", nullptr), SE_ERR_PNF);
    EXPECT_EQ(Open("", "c:\\docs"), SE_ERR_FNF);
    EXPECT_EQ(Open("pic.jpg", "c:\\docs", "print"), SE_ERR_NOASSOC);
    EXPECT_EQ(Open("pic.jpg", "c:\\docs", "open", "--verbose"), SE_ERR_NOASSOC);

    // One good call afterwards: it is the only one the opener ever saw.
    EXPECT_GT(Open("pic.jpg", "c:\\docs", nullptr), 32) << "no operation means open";
    const std::vector<Call> calls = WaitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, std::vector<std::string>{Docs() + "/pic.jpg"});
}

TEST_F(ShellExecute, NoOpenerOnThePathFails) {
    testdrv::Sandbox::WriteFile(Docs() + "/pic.jpg", "x");
    // PATH is replaced, not extended, so an xdg-open installed on the host cannot be found either.
    setenv("PATH", (box_.Root() + "/calls").c_str(), 1); // an empty directory
    EXPECT_EQ(Open("pic.jpg", "c:\\docs"), SE_ERR_NOASSOC);
}

} // namespace
