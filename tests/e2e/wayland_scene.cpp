// The real program under a Wayland compositor (weston, headless): its main window appears
// and draws its list and the current picture, read back from the compositor's screen.
// Qt's own window decoration is switched off, so the window on the screen is the main
// window's menu bar with its client area below, as on the X server without a window
// manager. The compositor has no seat: nothing here sends the program input.
#include "tests/e2e/jpeg_files.h"
#include "tests/e2e/main_layout.h"
#include "tests/e2e/picture_placement.h"
#include "tests/e2e/scene.h"
#include "tests/e2e/test_pictures.h"
#include "tests/e2e/wayland_display.h"

#include <fstream>
#include <sstream>

namespace e2e {
namespace {

constexpr int kMenuBarHeight = 20;

class E2eWayland : public testing::Test {
  protected:
    void SetUp() override {
        if (!display.Name().empty())
            return;
        if (WaylandMustRun())
            FAIL() << display.Error();
        GTEST_SKIP() << display.Error();
    }
    void TearDown() override {
        if (program)
            program->Stop();
        if (HasFailure())
            std::cout << "program output:\n"
                      << testdrv::Sandbox::ReadFile(sandbox.Root() + "/program.log") << "\n";
    }

    void Start() {
        Environment env = display.ClientEnvironment(ProgramEnvironment(sandbox, ""));
        SetVariable(env, "QT_QPA_PLATFORM", "wayland");
        SetVariable(env, "QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
        program = std::make_unique<ChildProcess>(std::vector<std::string>{RUVIMO_PROGRAM}, env,
                                                 sandbox.Root() + "/program.log");
        ASSERT_TRUE(program->Started());
    }

    // Polls the screen until the one window on it shows, in its client area, what
    // expected(width, height) gives for a client area of its size.
    template <class Expected> testing::AssertionResult ClientShowsSoon(Expected expected) const {
        std::optional<Mismatch> difference;
        Image shown;
        PollUntil([&] {
            const std::optional<Image> screen = display.Screen();
            if (!screen)
                return false;
            const Rect window = DrawnArea(*screen);
            if (window.height <= kMenuBarHeight)
                return false;
            shown = screen->Crop({window.x, window.y + kMenuBarHeight, window.width,
                                  window.height - kMenuBarHeight});
            difference = FirstDifference(expected(shown.width, shown.height), shown);
            return !difference;
        });
        if (!difference)
            return testing::AssertionSuccess();
        WritePng(shown, OutputPath("E2eWayland.shown.png"));
        return testing::AssertionFailure() << "in client coordinates: " << Describe(*difference);
    }

    testdrv::Sandbox sandbox;
    WaylandDisplay display{sandbox.Root() + "/wayland"};
    std::unique_ptr<ChildProcess> program;
};

TEST_F(E2eWayland, MainWindowShowsItsLayoutListAndCurrentPicture) {
    const Image picture = Landscape(241, 163);
    ASSERT_TRUE(WriteJpeg(picture, sandbox.Home() + "/a-picture.jpg"));
    testdrv::Sandbox::WriteFile(sandbox.Home() + "/b-notes.txt", "nothing to see\n");
    const Image decoded = DecodeFast(sandbox.Home() + "/a-picture.jpg");
    ASSERT_NO_FATAL_FAILURE(Start());

    // The layout, the picture in the view pane, and the list's two rows, the first one
    // current (their names are not compared).
    EXPECT_TRUE(ClientShowsSoon([&](int width, int height) {
        Image expected = EmptyLayout(width, height);
        const Rect view = PaneClient(ViewPane(width, height));
        expected.Paste(PaneShowing(view.width, view.height, decoded), view.x, view.y);
        expected.Fill(PaneClient(ListPane(width, height)), kAnyColour);
        const Rect strip = RowBackgroundStrip(width, height, 2);
        expected.Paste(RowBackgrounds(0, 2), strip.x, strip.y);
        return expected;
    }));
}

} // namespace
} // namespace e2e
