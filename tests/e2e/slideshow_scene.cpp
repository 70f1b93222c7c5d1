// The slideshow started with its button: the whole screen black with the picture's exact
// pixels centred on it; a key ends it and the browser shows again.
#include "tests/e2e/jpeg_files.h"
#include "tests/e2e/main_layout.h"
#include "tests/e2e/scene.h"
#include "tests/e2e/test_pictures.h"

namespace e2e {
namespace {

// The drive bar's buttons: c: and z: (20 pixels each), "Thumbnails off" (80), then
// "Slideshow".
constexpr int kSlideButtonX = 20 + 20 + 80 + 30;
constexpr int kSlideButtonY = 10;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

class E2eSlideshow : public Scene {
  protected:
    // The whole screen, as a rectangle of the main window's client area.
    Rect Screen() const {
        const Rect client = ClientArea();
        return {-client.x, -client.y, kScreenWidth, kScreenHeight};
    }
};

// The show loops, so that it stays until the key whatever the machine's speed.
TEST_F(E2eSlideshow, TheButtonShowsThePictureCentredOnTheBlackScreenUntilAKey) {
    testdrv::Sandbox::WriteFile(sandbox.WindowsDirectory() + "/ruvimo.ini",
                                "[Prefs]\nPauseLength=1\nLoopFlag=1\n");
    MakeFile("a-notes.txt", "nothing to see\n");
    ASSERT_TRUE(WriteJpeg(Landscape(301, 203, 1), HostPath("b-picture.jpg")));
    const Image decoded = DecodeFast(HostPath("b-picture.jpg"));
    ASSERT_EQ(decoded.width, 301);
    ASSERT_NO_FATAL_FAILURE(Start());
    const Rect client = ClientArea();
    const Rect view = PaneClient(ViewPane(client.width, client.height));
    ASSERT_TRUE(ShowsSoon(view, Image(view.width, view.height, kLightGrey), "text file"));

    Click(kSlideButtonX, kSlideButtonY);
    Image show(kScreenWidth, kScreenHeight, kBlack);
    show.Paste(decoded, (kScreenWidth - 301) / 2, (kScreenHeight - 203) / 2);
    EXPECT_TRUE(ShowsSoon(Screen(), show, "slide"));

    Key("Escape");
    EXPECT_TRUE(ShowsSoon(view, Image(view.width, view.height, kLightGrey), "after the show"));
    EXPECT_EQ(MappedTopLevels(display.Connection(), program->Pid()).size(), 1u);
    EXPECT_TRUE(TitleSoon("c:\\a-notes.txt"));
}

} // namespace
} // namespace e2e
