/*
 * Checks the main window's layout, painting, smallest size and exit against fixed numbers. Each
 * test starts the program, sends a resize or a menu command where it needs one, and pumps so that
 * the resulting messages are handled before it reads rectangles, pixels or the INI file.
 */
#include "state/shell_state.h"
#include "tests/program/program_fixture.h"

namespace {

class MainWindow : public ProgramTest {};

TEST_F(MainWindow, PanesFollowTheLayoutAtEverySize) {
    Start();
    for (SIZE size : {SIZE{800, 600}, SIZE{1100, 700}}) {
        testdrv::ResizeByUser(Shell.MainWindow, size.cx, size.cy);
        testdrv::Pump();
        RECT client;
        GetClientRect(Shell.MainWindow, &client);
        ASSERT_EQ(client.right, size.cx);
        ASSERT_EQ(client.bottom, size.cy);
        RECT view = PlaceInMainWindow(Shell.ViewPane);
        RECT list = PlaceInMainWindow(Shell.ListPane);
        EXPECT_EQ(view.left, 2);
        EXPECT_EQ(view.top, 20);
        // At 800 by 600 the view spans x 2 to 448 and the list 452 to 798: a gap of 4 between them
        // and a margin of 2 outside. Both run from y 20 to 598.
        EXPECT_EQ(view.right - view.left, size.cx - 354);
        EXPECT_EQ(view.bottom - view.top, size.cy - 22);
        EXPECT_EQ(list.left, size.cx - 348);
        EXPECT_EQ(list.top, 20);
        EXPECT_EQ(list.right - list.left, 346);
        EXPECT_EQ(list.bottom - list.top, size.cy - 22);
    }
}

TEST_F(MainWindow, TopStripIsLightGreyUnderAWhiteLine) {
    Start();
    EXPECT_EQ(testdrv::Pixel(Shell.MainWindow, 300, 0), RGB(255, 255, 255));
    EXPECT_EQ(testdrv::Pixel(Shell.MainWindow, 300, 1), RGB(192, 192, 192));
    // Row 19 is the strip's last, as the panes begin at 20.
    EXPECT_EQ(testdrv::Pixel(Shell.MainWindow, 300, 19), RGB(192, 192, 192));
}

TEST_F(MainWindow, CannotBeMadeSmallerThanTheMinimum) {
    Start();
    testdrv::ResizeByUser(Shell.MainWindow, 200, 150);
    testdrv::Pump();
    RECT outer;
    GetWindowRect(Shell.MainWindow, &outer);
    EXPECT_GE(outer.right - outer.left, 640);
    EXPECT_GE(outer.bottom - outer.top, 480);
}

TEST_F(MainWindow, ExitSavesTheSettingsAndEndsTheLoop) {
    Start();
    SendMessageA(Shell.MainWindow, WM_COMMAND, 40001, 0);
    testdrv::Pump();
    // Starts at a value other than the expected 0, so the code must come from the quit message.
    int code = -1;
    EXPECT_TRUE(testdrv::QuitSeen(&code));
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(IsWindow(Shell.MainWindow));
    std::string ini = testdrv::Sandbox::ReadFile(sandbox.WindowsDirectory() + "/ruvimo.ini");
    EXPECT_NE(ini.find("LastDir=c:\\"), std::string::npos) << ini;
}

} // namespace
