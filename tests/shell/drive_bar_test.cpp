// The drive bar: its buttons' places and texts, and what their clicks do.
#include "catalog/file_entry.h"
#include "shell/top_bar.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "state/thumb_button.h"
#include "tests/driver/message_box_hook.h"
#include "tests/program/program_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Drives a:, c: and d:, each a folder of the sandbox (c: its home).
class DriveBarTest : public ProgramTest {
  protected:
    // Makes the folders behind a: and d: before a test calls Start(), so both drives exist when
    // the program comes up.
    void SetUp() override {
        for (const char* folder : {"/a", "/d"})
            fs::create_directory(sandbox.Root() + folder);
        // Each entry is a letter, "=" and the host folder behind it, with ";" between entries. The
        // final 1 replaces a value an earlier test left, since the environment belongs to the
        // whole process.
        setenv("RUVIMO_DRIVES",
               ("a=" + DriveA() + ";c=" + sandbox.Home() + ";d=" + DriveD()).c_str(), 1);
    }

    std::string DriveA() const { return sandbox.Root() + "/a"; }
    std::string DriveD() const { return sandbox.Root() + "/d"; }

    // A click on a button, which takes the keyboard focus as a click on a control does on
    // the desktop.
    static void ClickButton(HWND button) {
        // Puts the focus on the button first, so that a later check for the main window's focus
        // passes only if the program has handed it back.
        SetFocus(button);
        testdrv::Click(button, 5, 5);
        testdrv::Pump();
    }
    // The buffer takes 31 characters and the terminating null; the longest text expected here,
    // "Thumbnails off", has 14.
    static std::string Text(HWND hwnd) {
        char text[32] = {};
        GetWindowTextA(hwnd, text, sizeof text);
        return text;
    }
};

TEST_F(DriveBarTest, HoldsAButtonPerDriveThenTheThumbnailAndSlideshowButtons) {
    Start();
    // The index in DriveButtons follows the letter: 0 is a:, 2 is c:, 3 is d:. The buttons adjoin
    // without gaps: three drives of 20 end at 60, where the thumbnail button starts, and its 80
    // end at 140, where the slideshow button starts.
    const struct {
        HWND button;
        const char* text;
        int left, width;
    } expected[] = {{DriveBar.DriveButtons[0], "a:", 0, 20},
                    {DriveBar.DriveButtons[2], "c:", 20, 20},
                    {DriveBar.DriveButtons[3], "d:", 40, 20},
                    {ThumbButton, "Thumbnails off", 60, 80},
                    {DriveBar.SlideButton, "Slideshow", 140, 60}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.text);
        ASSERT_TRUE(IsWindow(e.button));
        EXPECT_TRUE(IsWindowVisible(e.button));
        EXPECT_EQ(Text(e.button), e.text);
        const RECT r = PlaceInMainWindow(e.button);
        EXPECT_EQ(r.left, e.left);
        EXPECT_EQ(r.top, 1);
        EXPECT_EQ(r.right - r.left, e.width);
        EXPECT_EQ(r.bottom - r.top, 18);
    }
    int buttons = 0;
    // Goes through every slot, so a button for a letter without a drive, such as b: at index 1,
    // would raise the count above 3.
    for (HWND button : DriveBar.DriveButtons)
        buttons += button != nullptr;
    EXPECT_EQ(buttons, 3);
}

TEST_F(DriveBarTest, AClickShowsTheDrivesRootAndGivesTheFocusBack) {
    testdrv::Sandbox::WriteFile(DriveD() + "/on-d.txt", "d");
    fs::create_directory(DriveD() + "/folder");
    Start();
    ClickButton(DriveBar.DriveButtons[3]);
    EXPECT_STREQ(Shell.CurrentDirectory, "d:\\");
    // The folder and on-d.txt; a drive's root has no ".." entry. The assertion also guards the
    // access to entry 0 below.
    ASSERT_EQ(Table.Count, 2);
    EXPECT_STREQ(Table.storage[0].Name, "folder");
    EXPECT_EQ(GetFocus(), Shell.MainWindow);

    // Written only after the click, so the third entry can appear only if the watching has moved
    // to d: along with the list.
    testdrv::Sandbox::WriteFile(DriveD() + "/later.txt", "d");
    EXPECT_TRUE(testdrv::PumpUntil([] { return Table.Count == 3; })) << "the watcher follows";
}

TEST_F(DriveBarTest, ADriveWhoseFolderIsGoneLeavesTheListOnItsDirectoryFromTheTop) {
    for (int i = 0; i < 60; ++i)
        MakeFile("f" + std::to_string(100 + i), 1);
    Start();
    // A position other than 0, so that the 0 expected at the end proves the list was put back to
    // its top.
    Browse.ListTop = 12;
    // The folder goes after the start, so the button for d: is still there to be clicked.
    fs::remove(DriveD());
    ClickButton(DriveBar.DriveButtons[3]);
    EXPECT_STREQ(Shell.CurrentDirectory, "c:\\");
    EXPECT_EQ(Table.Count, 60);
    EXPECT_EQ(Browse.ListTop, 0);
}

// The home folder holds no picture: the slideshow button's box says so.
TEST_F(DriveBarTest, TheThumbnailButtonSwitchesTheGridAndGivesTheFocusBack) {
    testdrv::MessageBoxScript boxes;
    Start();
    ClickButton(ThumbButton);
    EXPECT_TRUE(Browse.ThumbMode);
    EXPECT_EQ(Text(ThumbButton), "Thumbnails on");
    EXPECT_EQ(GetFocus(), Shell.MainWindow);
    ClickButton(DriveBar.SlideButton);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, "Nothing to display.");
    EXPECT_EQ(GetFocus(), Shell.MainWindow);
    // The second click switches back, which also shows that the refused slideshow left the
    // thumbnail mode on.
    ClickButton(ThumbButton);
    EXPECT_FALSE(Browse.ThumbMode);
    EXPECT_EQ(Text(ThumbButton), "Thumbnails off");
}

} // namespace
