// WinHelpA: the help file looked for in the current directory, beside the executable and in
// the installed folder; the topic by context number or keyword in the help window, its
// links and history; and the message box for a file or topic that is not there.
#include "platform/help_folders.h"
#include "platform/win32.h"
#include "tests/driver/driver.h"
#include "tests/driver/help_window.h"
#include "tests/driver/sandbox.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Two topics that link to each other, by name and by name with a fragment. The other links and the
// pictures and style sheet point outside the book; reading /dev/zero would never come to an end,
// so an attempt to load it would not go unnoticed.
const std::string kBook = "@ruvimo-help 1\n"
                          "@title Test Help\n"
                          "@topic 1 contents Contents\n"
                          "<html><head><title>Contents</title></head><body>\n"
                          "<p><a href=\"keys\">Keys</a> <a href=\"../../etc/passwd\">Out</a>\n"
                          "<a href=\"http://example.invalid/\">Web</a>\n"
                          "<a href=\"file:///etc/passwd\">File</a></p>\n"
                          "<img src=\"/dev/zero\"><img src=\"file:///dev/zero\">\n"
                          "<link rel=\"stylesheet\" href=\"/dev/zero\">\n"
                          "</body></html>\n"
                          "@topic 0 keys Keys; Catalog\n"
                          "<html><head><title>Keys</title></head><body>\n"
                          "<p><a href=\"contents#top\">Back to the contents</a></p>\n"
                          "</body></html>\n";

class WinHelp : public testing::Test {
  protected:
    void SetUp() override {
        mkdir((sandbox.Root() + "/installed").c_str(), 0700);
        // The folder is a setting that reaches beyond one test, so it is set afresh here; a test
        // that replaces it does not affect the next.
        platform::SetInstalledHelpFolder(sandbox.Root() + "/installed");
        // A failure here skips the test body, whose relative file names would otherwise be looked
        // for in the wrong place.
        ASSERT_TRUE(SetCurrentDirectoryA("c:\\"));
    }
    void TearDown() override {
        // The help window and the message box can stay open after a test, so both are closed, and
        // Pump lets the closing be handled before the next test starts.
        testdrv::CloseHelpWindow();
        testdrv::CloseHelpProblem();
        testdrv::Pump();
    }
    void Write(const std::string& relative, const std::string& text) {
        testdrv::Sandbox::WriteFile(sandbox.Root() + "/" + relative, text);
    }

    testdrv::Sandbox sandbox;
};

TEST_F(WinHelp, OpensTheFileOfTheCurrentDirectoryAtTheContextNumber) {
    Write("home/guide.hlp", kBook);
    EXPECT_TRUE(WinHelpA(nullptr, "guide.hlp", HELP_CONTEXT, 1));
    testdrv::Pump();
    testdrv::ShownHelp shown = testdrv::HelpWindow();
    EXPECT_TRUE(shown.open);
    EXPECT_EQ(shown.topic, "contents");
    // The title bar joins the book's @title and the <title> of the topic's HTML.
    EXPECT_EQ(shown.title, "Test Help - Contents");
    EXPECT_EQ(testdrv::HelpProblem(), "");
}

TEST_F(WinHelp, OpensAtTheKeywordIgnoringItsCase) {
    // The file is stored in capitals and asked for in small letters, so the case of the file name
    // is ignored as well as that of the keyword.
    Write("home/GUIDE.HLP", kBook);
    EXPECT_TRUE(WinHelpA(nullptr, "guide.hlp", HELP_KEY, reinterpret_cast<ULONG_PTR>("catalog")));
    EXPECT_EQ(testdrv::HelpWindow().topic, "keys");
}

TEST_F(WinHelp, FollowsLinksBetweenTopicsAndGoesBackAndForward) {
    Write("home/guide.hlp", kBook);
    ASSERT_TRUE(WinHelpA(nullptr, "guide.hlp", HELP_CONTEXT, 1));
    testdrv::Pump();
    ASSERT_TRUE(testdrv::ClickHelpLink("Keys"));
    EXPECT_EQ(testdrv::HelpWindow().topic, "keys");
    EXPECT_EQ(testdrv::HelpWindow().title, "Test Help - Keys");
    ASSERT_TRUE(testdrv::ClickHelpButton("&Back"));
    EXPECT_EQ(testdrv::HelpWindow().topic, "contents");
    // A click that cannot be made is reported as false, which shows that the history ends at the
    // first topic.
    EXPECT_FALSE(testdrv::ClickHelpButton("&Back")) << "nothing before the first topic";
    ASSERT_TRUE(testdrv::ClickHelpButton("&Forward"));
    EXPECT_EQ(testdrv::HelpWindow().topic, "keys");
    // The link is "contents#top"; the part after # must not keep the topic from being found.
    ASSERT_TRUE(testdrv::ClickHelpLink("Back to the contents"));
    EXPECT_EQ(testdrv::HelpWindow().topic, "contents");
}

// Links out of the book are not followed, and what a topic names outside it (a device here)
// is never read.
TEST_F(WinHelp, ReadsNothingButTheTopicsOfTheBook) {
    Write("home/guide.hlp", kBook);
    ASSERT_TRUE(WinHelpA(nullptr, "guide.hlp", HELP_CONTEXT, 1));
    testdrv::Pump();
    for (const char* link : {"Out", "Web", "File"}) {
        // The link is there and can be clicked, so true is expected; what must not happen is that
        // the window leaves its topic.
        ASSERT_TRUE(testdrv::ClickHelpLink(link)) << link;
        EXPECT_EQ(testdrv::HelpWindow().topic, "contents") << link;
    }
}

TEST_F(WinHelp, TheCurrentDirectoryComesBeforeTheInstalledFolder) {
    Write("installed/guide.hlp", kBook);
    EXPECT_TRUE(WinHelpA(nullptr, "guide.hlp", HELP_CONTEXT, 1));
    EXPECT_EQ(testdrv::HelpWindow().topic, "contents");

    // The current directory comes first.
    Write("home/guide.hlp", "@ruvimo-help 1\n@title Home Help\n@topic 1 home\n");
    // The same request as before, with the installed file still in place. Reaching the topic
    // "home" shows that the file is looked for again on each call and that the earlier place wins.
    EXPECT_TRUE(WinHelpA(nullptr, "guide.hlp", HELP_CONTEXT, 1));
    EXPECT_EQ(testdrv::HelpWindow().topic, "home");
    EXPECT_EQ(testdrv::HelpProblem(), "");
}

TEST_F(WinHelp, AMissingFileIsToldWithEveryPlaceLookedIn) {
    // The folder of the running test program is the second place searched, so the expected message
    // has to be built at run time.
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // A relative folder is taken from that of the executable and then normalised: with the program
    // in /b/bin, ../share/help becomes /b/share/help.
    platform::SetInstalledHelpFolder("../share/help");
    EXPECT_FALSE(WinHelpA(nullptr, "missing.hlp", HELP_CONTEXT, 1));
    const std::string expected =
        "Cannot find the help file \"missing.hlp\". It was looked for in:\nc:\\\n" + exe + "\n" +
        (std::filesystem::path(exe) / "../share/help").lexically_normal().string();
    EXPECT_EQ(testdrv::HelpProblem(), expected);
    EXPECT_FALSE(testdrv::HelpWindow().open);
}

TEST_F(WinHelp, APathIsLookedForOnlyWhereItPoints) {
    Write("installed/guide.hlp", kBook);
    // The name holds a folder, so it is looked for under the current directory alone. The
    // installed guide.hlp would be found if the folder part were dropped.
    EXPECT_FALSE(WinHelpA(nullptr, "sub\\guide.hlp", HELP_CONTEXT, 1));
    EXPECT_EQ(
        testdrv::HelpProblem(),
        "Cannot find the help file \"sub\\guide.hlp\". It was looked for in:\nsub\\guide.hlp");
}

TEST_F(WinHelp, AFileThatIsNoHelpFileOrLacksTheTopicIsTold) {
    Write("home/guide.hlp", kBook);
    Write("home/page.hlp", "<html>not a help file</html>\n");
    // 1 << 20 is exactly 1 MiB, so the two lines in front put the file 26 bytes over the limit.
    Write("home/large.hlp", "@ruvimo-help 1\n@topic 1 a\n" + std::string(1 << 20, 'x'));
    // The context (1 << 32) + 1 has 1 in its low 32 bits, and topic 1 exists. The whole number
    // must be compared and told, as cutting it to 32 bits would open the wrong topic.
    const struct {
        const char* file;
        UINT command;
        ULONG_PTR data;
        std::string told;
    } cases[] = {
        {"guide.hlp", HELP_CONTEXT, 7, "has no topic with the context number 7."},
        {"guide.hlp", HELP_CONTEXT, (ULONG_PTR{1} << 32) + 1,
         "has no topic with the context number 4294967297."},
        {"guide.hlp", HELP_KEY, reinterpret_cast<ULONG_PTR>("Slideshow"),
         "has no topic for the keyword \"Slideshow\"."},
        {"page.hlp", HELP_CONTEXT, 1,
         "is not a help file this viewer can read (line 1: the first line"},
        {"large.hlp", HELP_CONTEXT, 1, "it is larger than 1 MiB."},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(WinHelpA(nullptr, c.file, c.command, c.data)) << c.file;
        const std::string told = testdrv::HelpProblem();
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        // The message gives the file's real path in the sandbox, not the short name the caller
        // passed.
        EXPECT_NE(told.find(sandbox.Home() + "/" + c.file), std::string::npos)
            << "names the file it read: " << told;
        // Closes the message so that the next case cannot read this one's text.
        testdrv::CloseHelpProblem();
    }
    // None of the failed requests may have opened the help window.
    EXPECT_FALSE(testdrv::HelpWindow().open);
    EXPECT_FALSE(WinHelpA(nullptr, "guide.hlp", 0x0002, 0)) << "a command it does not know";
}

} // namespace
