// The real program under a Wayland compositor (weston, headless): its main window appears
// and draws its list and the current picture, read back from the compositor's screen; on an
// output of scale 2 at twice the size, its picture one screen pixel per picture pixel.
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

    void Start() { Start(display); }
    void Start(const WaylandDisplay& on) {
        Environment env = on.ClientEnvironment(ProgramEnvironment(sandbox, ""));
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

// The program's window on the screen once it has drawn its list, in screen pixels.
Rect WindowOnScreen(const WaylandDisplay& on, Image& screen) {
    Rect window;
    PollUntil([&] {
        const std::optional<Image> shot = on.Screen();
        if (!shot)
            return false;
        screen = *shot;
        window = DrawnArea(screen);
        return window.width > 0 &&
               screen.At(window.x + window.width - 10, window.y + window.height - 10) == kWhite;
    });
    return window;
}

TEST_F(E2eWayland, OnAnOutputOfScaleTwoTheWindowDoublesAndThePictureIsDrawnOneToOne) {
    ASSERT_TRUE(WriteJpeg(Landscape(200, 100), sandbox.Home() + "/a-picture.jpg"));
    const Image decoded = DecodeFast(sandbox.Home() + "/a-picture.jpg");
    const WaylandDisplay dense{sandbox.Root() + "/wayland-2", CompositorLife::UntilDestroyed, 2};
    ASSERT_FALSE(dense.Name().empty()) << dense.Error();
    Image screen;
    ASSERT_NO_FATAL_FAILURE(Start());
    const Rect normal = WindowOnScreen(display, screen);
    program->Stop();
    ASSERT_NO_FATAL_FAILURE(Start(dense));
    const Rect window = WindowOnScreen(dense, screen);

    EXPECT_EQ(window.width, 2 * normal.width);
    EXPECT_EQ(window.height, 2 * normal.height);
    const Rect view = PaneClient(ViewPane(normal.width, normal.height - kMenuBarHeight));
    const int left = window.x + 2 * view.x + (2 * view.width - 200) / 2;
    const int top = window.y + 2 * (kMenuBarHeight + view.y) + (2 * view.height - 100) / 2;
    const std::optional<Mismatch> difference =
        FirstDifference(decoded, screen.Crop({left, top, 200, 100}));
    EXPECT_FALSE(difference) << Describe(*difference);
}

} // namespace
} // namespace e2e
