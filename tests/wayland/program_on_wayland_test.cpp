// The whole program in-process on Qt's Wayland platform, under a compositor of the test's
// own (weston, headless): keys, dialogs, picture windows and the end, each seen on the
// compositor's screen. The compositor has no seat, so the input goes in through the Qt
// side as the driver sends it; Qt's own window decoration is switched off, so the screen
// shows the windows' own pixels only.
#include "catalog/file_entry.h"
#include "resources/resource_ids.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "tests/e2e/jpeg_files.h"
#include "tests/e2e/main_layout.h"
#include "tests/e2e/test_pictures.h"
#include "tests/e2e/wayland_display.h"
#include "tests/program/program_fixture.h"
#include "tests/shell/modal_script.h"

#include <QGuiApplication>
#include <cstdlib>

namespace {

using e2e::Image;
using e2e::Rect;

constexpr int kMenuBarHeight = 20;

// Every pixel that differs between two screens of the same size, as one rectangle; empty
// (width 0) when they agree.
Rect Changed(const Image& before, const Image& after) {
    Image marked(after.width, after.height, e2e::kWaylandBackground);
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x)
            if (before.At(x, y) != after.At(x, y))
                marked.Fill({x, y, 1, 1}, 0);
    return e2e::DrawnArea(marked);
}

class OnWayland : public ProgramTest, public testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        if (display.Name().empty()) {
            if (e2e::WaylandMustRun())
                FAIL() << display.Error();
            GTEST_SKIP() << display.Error();
        }
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        setenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1", 1);
        setenv("WAYLAND_DISPLAY", display.Name().c_str(), 1);
        setenv("XDG_RUNTIME_DIR", display.RuntimeFolder().c_str(), 1);
        setenv("RUVIMO_DISPLAY_BITS", GetParam(), 1);
    }
    void TearDown() override {
        ProgramTest::TearDown();
        unsetenv("RUVIMO_DISPLAY_BITS");
    }

    // Pumps until the compositor's screen holds, then returns it.
    template <class Condition> Image ScreenOnceItHolds(Condition condition) {
        Image screen;
        EXPECT_TRUE(testdrv::PumpUntil([&] {
            std::optional<Image> shot = display.Screen();
            if (shot && condition(*shot))
                screen = *shot;
            return screen.width > 0;
        }));
        return screen;
    }
    // The screen once it differs from before.
    Image ScreenOtherThan(const Image& before) {
        return ScreenOnceItHolds([&](const Image& s) { return Changed(before, s).width > 0; });
    }
    // The screen once the main window, alone on it, shows the list's first rows with row
    // current current.
    Image ScreenWithCurrentRow(int current, int rows) {
        return ScreenOnceItHolds([&](const Image& s) {
            const Rect window = e2e::DrawnArea(s);
            const int height = window.height - kMenuBarHeight;
            const Rect strip = e2e::RowBackgroundStrip(window.width, height, rows);
            const Image shown = s.Crop({window.x + strip.x, window.y + kMenuBarHeight + strip.y,
                                        strip.width, strip.height});
            return !e2e::FirstDifference(e2e::RowBackgrounds(current, rows), shown);
        });
    }

    e2e::WaylandDisplay display{sandbox.Root() + "/wayland",
                                e2e::CompositorLife::UntilTestProcessEnds};
};

INSTANTIATE_TEST_SUITE_P(Depths, OnWayland, testing::Values("", "8"),
                         [](const testing::TestParamInfo<const char*>& depth) {
                             return std::string(depth.param).empty() ? "TrueColour" : "Palette";
                         });

TEST_P(OnWayland, KeysWalkTheListOnTheScreen) {
    MakeFile("a.txt", 10);
    MakeFile("b.txt", 10);
    MakeFile("c.txt", 10);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    ScreenWithCurrentRow(0, 3);
    testdrv::Key(Shell.MainWindow, VK_DOWN);
    ScreenWithCurrentRow(1, 3);
    testdrv::Key(Shell.MainWindow, VK_DOWN);
    ScreenWithCurrentRow(2, 3);
    testdrv::Key(Shell.MainWindow, VK_UP);
    EXPECT_GT(ScreenWithCurrentRow(1, 3).width, 0);
}

// Each dialog is a window of its own on the screen while it runs (Enter ends both), and the
// screen is as before once it has ended.
TEST_P(OnWayland, DialogsComeOnTheScreenAndGoWhenEnterEndsThem) {
    MakeFile("a.txt", 10);
    ASSERT_NO_FATAL_FAILURE(Start());
    const Image before = ScreenWithCurrentRow(0, 1);
    for (int command : {CmdAbout, CmdPreferences}) {
        SCOPED_TRACE(command);
        Rect dialog;
        shelltest::RunDialogCommand(command, {[&](HWND d) {
                                        dialog = Changed(before, ScreenOtherThan(before));
                                        testdrv::Key(d, VK_RETURN);
                                    }});
        EXPECT_GT(dialog.width, 0);
        EXPECT_GT(
            ScreenOnceItHolds([&](const Image& s) { return Changed(before, s).width == 0; }).width,
            0);
    }
}

// A right click opens the picture's window: on the screen its pixels are those of its
// client area, and it goes when the compositor closes it.
TEST_P(OnWayland, PictureWindowShowsItsPictureAndGoesWhenClosed) {
    constexpr int kWidth = 160, kHeight = 120;
    ASSERT_TRUE(e2e::WriteJpeg(e2e::Landscape(kWidth, kHeight), sandbox.Home() + "/a.jpg"));
    ASSERT_NO_FATAL_FAILURE(Start());
    const Image before = ScreenWithCurrentRow(0, 1);
    testdrv::Click(Shell.ListPane, 20, 7, true);
    testdrv::Pump();
    HWND window = Table.storage[0].PicWindow;
    ASSERT_NE(window, nullptr);
    const Image with = ScreenOnceItHolds([&](const Image& s) {
        const Rect changed = Changed(before, s);
        return changed.width == kWidth && changed.height == kHeight;
    });
    const Rect shown = Changed(before, with);
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const COLORREF c = testdrv::Pixel(window, x, y);
            wrong += with.At(shown.x + x, shown.y + y) !=
                     ((std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) |
                      GetBValue(c));
        }
    EXPECT_EQ(wrong, 0);
    testdrv::CloseByUser(window);
    EXPECT_GT(
        ScreenOnceItHolds([&](const Image& s) { return Changed(before, s).width == 0; }).width, 0);
    EXPECT_FALSE(IsWindow(window));
}

// Closing the main window ends the program with code 0, its settings saved, and leaves the
// screen empty.
TEST_P(OnWayland, ClosingTheMainWindowEndsTheProgram) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ScreenOnceItHolds([](const Image& s) { return e2e::DrawnArea(s).width > 0; });
    testdrv::CloseByUser(Shell.MainWindow);
    int code = -1;
    EXPECT_TRUE(testdrv::PumpUntil([&] { return testdrv::QuitSeen(&code); }));
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(IsWindow(Shell.MainWindow));
    ScreenOnceItHolds([](const Image& s) { return e2e::DrawnArea(s).width == 0; });
    EXPECT_NE(
        testdrv::Sandbox::ReadFile(sandbox.WindowsDirectory() + "/ruvimo.ini").find("[Prefs]"),
        std::string::npos);
}

} // namespace
