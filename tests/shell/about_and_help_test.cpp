// Help > Contents and the About box: the box's lines, icons and buttons, "OK" its only way
// out, "Catalog" and "Contents..." opening their help files from the start-up directory
// and leaving the browsed directory current.
#include "platform/qt/qt_window.h"
#include "resources/dialog_ids.h"
#include "shell/help_commands.h"
#include "state/shell_state.h"
#include "tests/driver/help_window.h"
#include "tests/program/program_fixture.h"
#include "tests/shell/modal_script.h"

#include <QLabel>
#include <algorithm>

namespace {

constexpr int kHelpContentsCommand = 40004;
constexpr int kAboutCommand = 40006;

std::string CurrentDirectory() {
    char cwd[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof cwd, cwd);
    return cwd;
}

std::string TextOf(HWND hwnd) {
    char text[256] = {};
    GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

// Started in c:\start, browsing c:\photos (the setting LastDir).
class AboutAndHelp : public ProgramTest {
  protected:
    // The home folder is drive c:, so the two folders appear as c:\start and c:\photos. The INI
    // file and the current directory have to be in place before a test calls Start: the directory
    // current at that moment is the start-up directory, and LastDir then moves the program away
    // from it.
    void SetUp() override {
        MakeDirectory("start");
        MakeDirectory("photos");
        testdrv::Sandbox::WriteFile(sandbox.WindowsDirectory() + "/ruvimo.ini",
                                    "[Prefs]\nLastDir=c:\\photos\n");
        ASSERT_TRUE(SetCurrentDirectoryA("c:\\start"));
    }
    // Help shown by a test is closed first, while the main window still exists, so that neither a
    // help window nor a problem message is carried into the next test.
    void TearDown() override {
        testdrv::CloseHelpWindow();
        testdrv::CloseHelpProblem();
        ProgramTest::TearDown();
    }
    // One of the program's help files, in the start-up directory.
    void ShipHelpFile(const char* name) {
        // Copies the real file from the source tree. A test that skips this call runs without the
        // file in c:\start, which is how the missing guide is produced.
        testdrv::Sandbox::WriteFile(
            sandbox.Home() + "/start/" + name,
            testdrv::Sandbox::ReadFile(std::string(RUVIMO_SOURCE_DIR) + "/help/" + name));
    }
};

TEST_F(AboutAndHelp, ContentsOpensTheGuideAtContextOneAndKeepsTheBrowsedDirectory) {
    ShipHelpFile(kHelpFile);
    Start();
    // The guide lies in c:\start while c:\photos is current, so finding it takes the remembered
    // start-up directory. Without this check the test could pass with both directories the same.
    ASSERT_EQ(CurrentDirectory(), "c:\\photos");
    SendMessageA(Shell.MainWindow, WM_COMMAND, kHelpContentsCommand, 0);
    testdrv::Pump();
    const testdrv::ShownHelp shown = testdrv::HelpWindow();
    EXPECT_TRUE(shown.open);
    EXPECT_EQ(shown.topic, "contents");
    EXPECT_EQ(shown.title, "Ruvimo Help - Contents");
    EXPECT_EQ(CurrentDirectory(), "c:\\photos");
    EXPECT_EQ(testdrv::HelpProblem(), "");
}

TEST_F(AboutAndHelp, AMissingGuideIsToldNamingTheStartupDirectoryFirst) {
    // ShipHelpFile is not called here, so c:\start holds no guide.
    Start();
    SendMessageA(Shell.MainWindow, WM_COMMAND, kHelpContentsCommand, 0);
    testdrv::Pump();
    // Just the beginning is compared, up to the first directory searched; whatever follows that
    // line is left open.
    EXPECT_TRUE(testdrv::HelpProblem().starts_with(
        "Cannot find the help file \"ruvimo95.hlp\". It was looked for in:\nc:\\start\n"))
        << testdrv::HelpProblem();
    EXPECT_FALSE(testdrv::HelpWindow().open);
    EXPECT_EQ(CurrentDirectory(), "c:\\photos");
}

TEST_F(AboutAndHelp, TheAboutBoxShowsItsLinesBetweenTwoIconsWithOkFocused) {
    Start();
    std::string caption;
    std::vector<std::string> lines;
    std::vector<QRect> icons;
    int width = 0;
    int focused = 0;
    // The command returns once the box has closed, so the single step copies what it needs into
    // locals and then clicks OK. The checks below work on those copies.
    shelltest::RunDialogCommand(kAboutCommand, {[&](HWND d) {
                                    caption = TextOf(d);
                                    focused = GetDlgCtrlID(GetFocus());
                                    QWidget* frame = platform::qt::FrameOf(d);
                                    width = frame->width();
                                    for (QLabel* label : frame->findChildren<QLabel*>()) {
                                        // Icons and text lines are both QLabels: a label with a
                                        // pixmap counts as an icon, and the others give their
                                        // text.
                                        if (label->pixmap().isNull())
                                            lines.push_back(label->text().toStdString());
                                        else
                                            icons.emplace_back(label->mapTo(frame, QPoint(0, 0)),
                                                               label->pixmap().size());
                                    }
                                    testdrv::Click(GetDlgItem(d, IDOK), 5, 5);
                                }});
    EXPECT_EQ(caption, "About Ruvimo95(TM) Professional Version");
    EXPECT_EQ(focused, IDOK) << "so that Enter closes the box";
    ASSERT_EQ(icons.size(), 2u);
    // findChildren promises nothing about places on the screen, so the icons are put in order from
    // left to right before being told apart by index.
    std::sort(icons.begin(), icons.end(), [](QRect a, QRect b) { return a.x() < b.x(); });
    // The limits are quarters of the box's width: in a box 400 wide the first icon must end before
    // x = 100 and the second must start after x = 300.
    EXPECT_LT(icons[0].right(), width / 4) << "one icon at the left";
    EXPECT_GT(icons[1].left(), width * 3 / 4) << "one at the right";
    for (const QRect& icon : icons)
        EXPECT_EQ(icon.size(), QSize(32, 32));
    // The notice, the welcome, the address and the contact lines.
    auto has = [&](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    };
    for (const char* part : {"Ruvimo95(TM) Professional Version", "All rights reserved", "Welcome",
                             "Example Lane", "555", "support@ruvimo.example"})
        EXPECT_TRUE(has(part)) << part;
}

TEST_F(AboutAndHelp, TheAboutBoxEndsOnlyOnOk) {
    Start();
    bool open = false;
    // Escape and the user's close come in steps of their own, so the box's loop can handle one
    // before the next starts. The third step needs a dialog with the focus, and so fails if either
    // of them ended the box. Return then presses OK, the focused button, which lets the command
    // return.
    shelltest::RunDialogCommand(kAboutCommand, {
                                                   [](HWND d) { testdrv::Key(d, VK_ESCAPE); },
                                                   [](HWND d) { testdrv::CloseByUser(d); },
                                                   [&](HWND d) {
                                                       open = IsWindow(d);
                                                       testdrv::Key(d, VK_RETURN);
                                                   },
                                               });
    EXPECT_TRUE(open);
}

TEST_F(AboutAndHelp, CatalogOpensTheCatalogueAtItsKeywordAndKeepsTheBrowsedDirectory) {
    ShipHelpFile(kCatalogFile);
    Start();
    testdrv::ShownHelp shown;
    std::string cwd;
    // The click on "Catalog" and the reading of its result are separate steps, so the box's loop
    // has a turn in between. Reading inside the second step, before OK, is what shows that help
    // opens while the box is up.
    shelltest::RunDialogCommand(kAboutCommand,
                                {
                                    [](HWND d) { testdrv::Click(GetDlgItem(d, IdCatalog), 5, 5); },
                                    [&](HWND d) {
                                        shown = testdrv::HelpWindow();
                                        cwd = CurrentDirectory();
                                        testdrv::Click(GetDlgItem(d, IDOK), 5, 5);
                                    },
                                });
    EXPECT_TRUE(shown.open) << "shown while the box is still open";
    EXPECT_EQ(shown.topic, "catalog");
    EXPECT_EQ(cwd, "c:\\photos");
    // Checked again after the box has gone, in case closing it changes the directory.
    EXPECT_EQ(CurrentDirectory(), "c:\\photos");
}

} // namespace
