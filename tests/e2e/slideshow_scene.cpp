// The slideshow started with its button: the whole screen black with the picture's exact
// pixels centred on it; a key ends it and the browser shows again. Started from the Features
// menu in the marked-only order, it shows the marked picture alone and ends.
#include "tests/e2e/jpeg_files.h"
#include "tests/e2e/list_rows.h"
#include "tests/e2e/main_layout.h"
#include "tests/e2e/picture_files.h"
#include "tests/e2e/test_pictures.h"
#include "tests/e2e/todays_formats.h"

#include <vector>

namespace e2e {
namespace {

// The drive bar's buttons: c: and z: (20 pixels each), "Thumbnails off" (80), then
// "Slideshow".
constexpr int kSlideButtonX = 20 + 20 + 80 + 30;
constexpr int kSlideButtonY = 10;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

class E2eSlideshow : public ListScene {
  protected:
    // The whole screen, as a rectangle of the main window's client area.
    Rect Screen() const {
        const Rect client = ClientArea();
        return {-client.x, -client.y, kScreenWidth, kScreenHeight};
    }

    // Whether the show's window, the whole screen, is mapped.
    bool ShowIsUp() const {
        for (XWindow w : MappedTopLevels(display.Connection(), program->Pid()))
            if (RootRectangle(display.Connection(), w).width == kScreenWidth)
                return true;
        return false;
    }

    // Watches the middle of the screen from the show's start to its end: which of the
    // pictures (all of one size) it showed there, in turn; nothing when it never ended.
    std::optional<std::vector<std::size_t>> SlidesShown(const std::vector<Image>& pictures) const {
        const Rect screen = Screen();
        const int width = pictures.front().width, height = pictures.front().height;
        const Rect middle{screen.x + (kScreenWidth - width) / 2,
                          screen.y + (kScreenHeight - height) / 2, width, height};
        std::vector<std::size_t> shown;
        bool started = false;
        const bool ended = PollUntil([&] {
            if (!ShowIsUp())
                return started;
            const Image grabbed = GrabClient(middle);
            // The show may have ended during the grab, which then saw the browser again.
            // cppcheck-suppress identicalConditionAfterEarlyExit
            if (!ShowIsUp())
                return false;
            started = true;
            for (std::size_t i = 0; i < pictures.size(); ++i)
                if (!FirstDifference(pictures[i], grabbed) && (shown.empty() || shown.back() != i))
                    shown.push_back(i);
            return false;
        });
        if (!ended)
            return std::nullopt;
        return shown;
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

// Without a loop the show ends after its last slide; a pause of a second leaves each slide on
// the screen long enough to be seen.
TEST_F(E2eSlideshow, TheMarkedOnlyOrderShowsTheMarkedPictureAloneAndEnds) {
    testdrv::Sandbox::WriteFile(sandbox.WindowsDirectory() + "/ruvimo.ini",
                                "[Prefs]\nPauseLength=1\nMarkedFlag=1\n");
    std::vector<Image> pictures;
    for (const char* name : {"a-first.jpg", "b-marked.jpg", "c-third.jpg"}) {
        ASSERT_TRUE(
            WriteJpeg(Landscape(301, 203, static_cast<int>(pictures.size())), HostPath(name)));
        pictures.push_back(DecodeFast(HostPath(name)));
        ASSERT_EQ(pictures.back().width, 301) << name;
    }
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(TitleSoon("c:\\a-first.jpg  Size: 301 X 203"));
    Keys("Down Insert Up");
    ASSERT_TRUE(RowsShowSoon({kGrey, kLightGrey, kWhite}, "b marked, a current"));

    ChooseMenuItem(1, "Down"); // "Start slideshow", the third item
    Keys("Down Down Return");
    const auto shown = SlidesShown(pictures);
    ASSERT_TRUE(shown) << "the show did not end";
    EXPECT_EQ(*shown, std::vector<std::size_t>{1}) << "the pictures shown, by index";
    EXPECT_TRUE(RowsShowSoon({kGrey, kLightGrey, kWhite}, "the mark kept"));
    EXPECT_TRUE(TitleSoon("c:\\a-first.jpg  Size: 301 X 203"));
}

// Pictures of today's formats are slides like the others (the PNG opaque here, so that every
// slide's pixels are its decoder's exactly).
TEST_F(E2eSlideshow, PicturesOfTodaysFormatsAreShownInTurn) {
    testdrv::Sandbox::WriteFile(sandbox.WindowsDirectory() + "/ruvimo.ini",
                                "[Prefs]\nPauseLength=1\n");
    std::vector<Image> pictures;
    ASSERT_TRUE(WriteWithImageMagick(Landscape(301, 203, 0), HostPath("b0.png")));
    pictures.push_back(DecodeWithImageMagick(HostPath("b0.png")));
    for (const ToolFormat& format : TodaysFormats()) {
        if (format.extension == ".png")
            continue;
        const std::string name = "b" + std::to_string(pictures.size()) + format.extension;
        const Image picture = Landscape(301, 203, static_cast<int>(pictures.size()) % 3);
        ASSERT_TRUE(WriteInFormat(format, picture, HostPath(name))) << name;
        pictures.push_back(DecodeInFormat(format, HostPath(name)));
        ASSERT_EQ(pictures.back().width, 301) << name;
    }
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(TitleSoon("c:\\b0.png  Size: 301 X 203"));
    ChooseMenuItem(1, "Down"); // "Start slideshow", the third item
    Keys("Down Down Return");
    const auto shown = SlidesShown(pictures);
    ASSERT_TRUE(shown) << "the show did not end";
    EXPECT_EQ(*shown, (std::vector<std::size_t>{0, 1, 2, 3, 4})) << "the pictures shown, by index";
}

} // namespace
} // namespace e2e
