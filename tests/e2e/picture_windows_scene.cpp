// Picture windows on a real X server: a right click on a picture's row opens a window of its
// own whose client area is the picture's exact pixels (cut to what fits on the screen), one
// window per entry and none for a file that is no picture; the windows go when the directory
// is rescanned, and the program ends as usual with one open.
#include "tests/e2e/jpeg_files.h"
#include "tests/e2e/list_rows.h"
#include "tests/e2e/picture_files.h"
#include "tests/e2e/test_pictures.h"

#include <algorithm>

namespace e2e {
namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

class E2ePictureWindows : public ListScene {
  protected:
    // A right click along the row's name. xdotool's move waits for the pointer to leave
    // where it is, up to 15 s, even when it is already at the place asked for: a second
    // click on a row is given at another spot.
    void RightClickRow(int n, int along = 60) const {
        const Rect client = ClientArea();
        const Rect row = Row(n);
        EXPECT_TRUE(input.Click(client.x + row.x + along, client.y + row.y + 7, 3));
    }

    // The picture window titled name, once it shows picture as its whole client area.
    testing::AssertionResult WindowShowsSoon(const std::string& name, const Image& picture) const {
        const XWindow w = WindowSoon(name);
        if (w == 0)
            return testing::AssertionFailure() << "no window titled " << name;
        const Rect client = ClientArea();
        Rect shown = RootRectangle(display.Connection(), w);
        if (shown.width != picture.width || shown.height != picture.height)
            return testing::AssertionFailure()
                   << name << "'s window is " << shown.width << " x " << shown.height << ", not "
                   << picture.width << " x " << picture.height;
        shown.x -= client.x;
        shown.y -= client.y;
        return ShowsSoon(shown, picture, name + " window");
    }

    std::size_t WindowsTitled(const std::string& title) const {
        const std::vector<XWindow> windows = MappedTopLevels(display.Connection(), program->Pid());
        return std::count_if(windows.begin(), windows.end(), [&](XWindow w) {
            return WindowTitle(display.Connection(), w) == title;
        });
    }
};

TEST_F(E2ePictureWindows, ARightClickOpensOneWindowPerPictureAndARescanClosesThem) {
    MakeFile("a-notes.txt", "nothing to see\n");
    ASSERT_TRUE(WriteJpeg(Landscape(301, 203), HostPath("b-picture.jpg")));
    ASSERT_TRUE(WriteWithImageMagick(Landscape(150, 111, 1), HostPath("c-picture.gif"),
                                     {"-colors", "256"}));
    const Image jpeg = DecodeFast(HostPath("b-picture.jpg"));
    const Image gif = DecodeWithImageMagick(HostPath("c-picture.gif"));
    ASSERT_GT(jpeg.width * gif.width, 0) << "the reference decoders read the pictures";
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(TitleSoon("c:\\a-notes.txt"));

    RightClickRow(0);
    RightClickRow(1);
    EXPECT_TRUE(WindowShowsSoon("b-picture.jpg", jpeg));
    EXPECT_TRUE(TitleSoon("c:\\b-picture.jpg  Size: 301 X 203")) << "the click selects the row";
    EXPECT_EQ(MappedTopLevels(display.Connection(), program->Pid()).size(), 2u)
        << "the text file opened no window";

    RightClickRow(1, 90);
    RightClickRow(2);
    EXPECT_TRUE(WindowShowsSoon("c-picture.gif", gif));
    EXPECT_EQ(WindowsTitled("b-picture.jpg"), 1u) << "a second click opens no second window";

    const XWindow first = WindowSoon("b-picture.jpg");
    const XWindow second = WindowSoon("c-picture.gif");
    MakeFile("d-new.txt", "new\n");
    EXPECT_TRUE(RowHasTextSoon(3));
    EXPECT_TRUE(GoneSoon(first));
    EXPECT_TRUE(GoneSoon(second));
    EXPECT_EQ(MappedTopLevels(display.Connection(), program->Pid()).size(), 1u);
}

// The window's client area is cut to the screen less its frame: 3 pixels a side and a
// 25-pixel caption and border in all, whether or not a window manager draws them.
TEST_F(E2ePictureWindows, APictureLargerThanTheScreenShowsItsTopLeftPartAndEndsWithTheProgram) {
    ASSERT_TRUE(WriteJpeg(Landscape(1400, 1100, 2), HostPath("a-large.jpg")));
    const Image large = DecodeFast(HostPath("a-large.jpg"));
    ASSERT_EQ(large.width, 1400);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(TitleSoon("c:\\a-large.jpg  Size: 1400 X 1100"));

    RightClickRow(0);
    EXPECT_TRUE(
        WindowShowsSoon("a-large.jpg", large.Crop({0, 0, kScreenWidth - 6, kScreenHeight - 25})));
    const XWindow window = WindowSoon("a-large.jpg");
    EXPECT_EQ(CloseMainWindow(), 0);
    EXPECT_TRUE(GoneSoon(window));
}

} // namespace
} // namespace e2e
