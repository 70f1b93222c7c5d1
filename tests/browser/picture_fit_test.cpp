// With the option FitLarge a picture larger than the view pane is shown whole, reduced, and a
// picture window and the slideshow fit theirs to the screen; the wheel zooms the pane's
// picture and keeps the point under the pointer; another entry starts at the default size.
#include "decode/jpeg/decode_control.h"
#include "decode/surface/display_surface.h"
#include "slideshow/slideshow.h"
#include "state/options.h"
#include "state/slide_window.h"
#include "state/view_state.h"
#include "tests/browser/wheel_turn.h"
#include "tests/decode/jpeg_fixture.h"
#include "tests/decode/surface_fixture.h"
#include "tests/program/program_fixture.h"

#include <cstdlib>
#include <string>

namespace {

using namespace surface_test;
using testdrv::Pixel;
using testdrv::Pump;
using wheel_test::Turn;

constexpr COLORREF kRed = RGB(220, 40, 40);
constexpr COLORREF kBlue = RGB(40, 40, 220);

// JPEG does not keep colours exactly, hence the tolerance of 8 per channel. The red and blue used
// here differ by 180 in two channels and cannot be taken for each other.
bool Near(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 8 &&
           std::abs(GetGValue(a) - GetGValue(b)) <= 8 && std::abs(GetBValue(a) - GetBValue(b)) <= 8;
}

// A picture red on its left half, blue on its right.
std::string HalvesJpeg(int width, int height) {
    jpeg_test::Samples s{width, height, 3, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF c = x < width / 2 ? kRed : kBlue;
            s.data.insert(s.data.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
        }
    return jpeg_test::Compress(s, {.quality = 95});
}

class FittedView : public ProgramTest {
  protected:
    void TearDown() override {
        // The options and the zoom are globals that would carry over into the next test.
        Opts = Options{};
        View.Zoom = 0;
        ProgramTest::TearDown();
    }

    void Write(const std::string& name, int width, int height) {
        testdrv::Sandbox::WriteFile(sandbox.Home() + "/" + name, HalvesJpeg(width, height));
    }

    // The program on the home folder, fitting, with the pane 400 x 300; name shown, decoded.
    void StartShowing(const char* name) {
        Start();
        // The option and the pane's size are set before Walk, so that its decode is made for them.
        Opts.FitLarge = 1;
        SizeViewPane(400, 300);
        Walk(name);
    }

    static void Walk(const char* name) {
        SelectEntryByName(name);
        // LoadPending was raised by the selection, so this wait cannot end before the new load has
        // begun; the Pump after it paints the finished picture.
        EXPECT_TRUE(
            testdrv::PumpUntil([] { return !Browse.LoadPending && DecodeControl == Idle; }));
        Pump();
    }

    static void SelectEntryByName(const char* name) {
        const int index = EntryNamed(name);
        ASSERT_GE(index, 0) << name;
        Table.CurrentIndex = index;
        Browse.LoadPending = true;
        InvalidateRect(Shell.ViewPane, nullptr, FALSE);
    }

    // The pane from (left, top) to (right, bottom), exclusive, shows the picture: red on its
    // left half, blue on its right, grey around it.
    static void ExpectHalvesAt(int left, int top, int right, int bottom) {
        // The samples lie two or three pixels inside the edges, away from blended ones. For (0,
        // 50, 400, 250) they are red at (2, 150) and (197, 52), blue at (203, 247) and (397, 150).
        const int middle = (left + right) / 2;
        const int y = (top + bottom) / 2;
        EXPECT_TRUE(Near(Pixel(Shell.ViewPane, left + 2, y), kRed));
        EXPECT_TRUE(Near(Pixel(Shell.ViewPane, middle - 3, top + 2), kRed));
        EXPECT_TRUE(Near(Pixel(Shell.ViewPane, middle + 3, bottom - 3), kBlue));
        EXPECT_TRUE(Near(Pixel(Shell.ViewPane, right - 3, y), kBlue));
        // The frame and the grey can be sampled only where the picture leaves room in the pane. It
        // is centred, so room on the left means room on the right too.
        if (top > 0) {
            EXPECT_EQ(Pixel(Shell.ViewPane, middle, top - 1), kBlack) << "the frame";
        }
        if (left > 0) {
            EXPECT_EQ(Pixel(Shell.ViewPane, right, y), kWhite) << "the frame";
        }
        if (left > 2) {
            EXPECT_EQ(Pixel(Shell.ViewPane, left - 3, y), kLightGrey);
        }
        if (top > 2) {
            EXPECT_EQ(Pixel(Shell.ViewPane, middle, top - 3), kLightGrey);
        }
    }
};

TEST_F(FittedView, WideAndTallPhotosAreShownWholeReducedAndDecodedAtTheScaleAboveTheFit) {
    Write("tall.jpg", 1000, 2000);
    Write("wide.jpg", 2000, 1000);
    StartShowing("wide.jpg");
    // The fit is the smaller of 400 / 2000 and 300 / 1000, 0.2. One eighth would be too small and
    // two eighths give 500 x 250, which is drawn as 400 x 200 with its top at (300 - 200) / 2 =
    // 50.
    EXPECT_EQ(Surface.header.biWidth, 500) << "decoded at 2/8";
    EXPECT_EQ(Surface.header.biHeight, 250);
    ExpectHalvesAt(0, 50, 400, 250);
    char title[300];
    GetWindowTextA(Shell.MainWindow, title, sizeof title);
    EXPECT_NE(std::string(title).find("Size: 2000 X 1000"), std::string::npos) << title;

    SizeViewPane(1200, 700); // fitted at 0.6: decoded again, at 5/8
    EXPECT_TRUE(testdrv::PumpUntil([] { return !Browse.LoadPending && DecodeControl == Idle; }));
    EXPECT_EQ(Surface.header.biWidth, 1250);
    EXPECT_EQ(Place.shownWidth, 1200);

    SizeViewPane(400, 300);
    Walk("tall.jpg");
    // Here the height decides: 300 / 2000 is 0.15, so 2/8 again, drawn as 150 x 300 from x (400 -
    // 150) / 2 = 125.
    EXPECT_EQ(Surface.header.biWidth, 250);
    EXPECT_EQ(Surface.header.biHeight, 500);
    ExpectHalvesAt(125, 0, 275, 300);
}

TEST_F(FittedView, ASmallPictureAndOneThatFitsExactlyAreShownAtTheirOwnSize) {
    Write("exact.jpg", 400, 300);
    Write("small.jpg", 200, 100);
    StartShowing("small.jpg");
    EXPECT_EQ(Place.shownWidth, 200);
    // Not enlarged, only centred: (400 - 200) / 2 and (300 - 100) / 2 are both 100.
    ExpectHalvesAt(100, 100, 300, 200);
    Walk("exact.jpg");
    EXPECT_EQ(Place.shownWidth, 400);
    EXPECT_EQ(Place.shownHeight, 300);
    EXPECT_FALSE(ShownScaled());
}

TEST_F(FittedView, TheWheelZoomsToTheOwnSizeKeepingThePointerAndBackAndAnotherEntryStartsFitted) {
    Write("other.jpg", 2000, 1000);
    Write("wide.jpg", 2000, 1000);
    StartShowing("wide.jpg");
    ASSERT_EQ(Place.shownWidth, 400);
    // The picture's middle column, x 1000, lies under x 200 of the pane at every zoom.
    for (int notch = 1; notch <= 3; ++notch) {
        Turn(Shell.ViewPane, 120, 200, 150);
        EXPECT_TRUE(
            testdrv::PumpUntil([] { return !Browse.LoadPending && DecodeControl == Idle; }));
        Pump();
        EXPECT_TRUE(Near(Pixel(Shell.ViewPane, 196, 150), kRed)) << "notch " << notch;
        EXPECT_TRUE(Near(Pixel(Shell.ViewPane, 204, 150), kBlue)) << "notch " << notch;
    }
    EXPECT_EQ(Place.shownWidth, 2000) << "the picture's own size after 1/4, 1/2 and 1";
    EXPECT_EQ(Surface.header.biWidth, 2000) << "decoded whole for it";
    // Picture column 1000 stays under pane column 200, so at full size 800 columns are scrolled
    // off to the left.
    EXPECT_EQ(Place.scrollX, 800);
    // Four notches down after three up: the last has to be held at the fitted size.
    Turn(Shell.ViewPane, -480, 200, 150);
    EXPECT_EQ(Place.shownWidth, 400);
    ExpectHalvesAt(0, 50, 400, 250);

    Turn(Shell.ViewPane, 240, 200, 150);
    ASSERT_GT(Place.shownWidth, 400);
    Walk("other.jpg");
    // Zoom 0 leaves the size to the option, which here means fitted.
    EXPECT_EQ(View.Zoom, 0.0);
    EXPECT_EQ(Place.shownWidth, 400);
    ExpectHalvesAt(0, 50, 400, 250);
}

TEST_F(FittedView, WithTheOptionOffTheWheelZoomsFromTheOwnSizeDownToTheFitAndUp) {
    Write("wide.jpg", 2000, 1000);
    StartShowing("wide.jpg");
    Opts.FitLarge = 0;
    Walk("wide.jpg");
    ASSERT_EQ(Place.shownWidth, 2000);
    // More notches than either end needs, so that both limits are reached: the fit, 0.2 of 2000,
    // and four times 2000.
    Turn(Shell.ViewPane, -120 * 8, 100, 100);
    EXPECT_EQ(Place.shownWidth, 400);
    Turn(Shell.ViewPane, 120 * 20, 100, 100);
    EXPECT_EQ(Place.shownWidth, 8000) << "at most four times";
}

TEST_F(FittedView, APictureWindowFitsItsPictureToTheScreen) {
    Write("big.jpg", 4000, 1000); // wider than the screen by more than it is higher
    StartShowing("big.jpg");
    const int width = GetSystemMetrics(SM_CXSCREEN) - 6;
    // Adding 2 before the division rounds to the nearest: for a width of 1018, 254.5 becomes 255.
    const int height = (width + 2) / 4; // a quarter of the width, rounded
    // The fitted picture covers only y 100 to 200 of the pane, so this right click lands beside it
    // and still opens the window.
    testdrv::Click(Shell.ViewPane, 20, 20, true);
    Pump();
    const FileEntry& entry = Table.storage[Table.CurrentIndex];
    ASSERT_TRUE(IsWindow(entry.PicWindow));
    RECT client;
    GetClientRect(entry.PicWindow, &client);
    EXPECT_EQ(client.right, width);
    EXPECT_EQ(client.bottom, height);
    EXPECT_TRUE(Near(Pixel(entry.PicWindow, width / 2 - 4, height / 2), kRed));
    EXPECT_TRUE(Near(Pixel(entry.PicWindow, width / 2 + 4, height / 2), kBlue));
    EXPECT_TRUE(Near(Pixel(entry.PicWindow, width - 1, height - 1), kBlue));
}

TEST_F(FittedView, TheSlideshowFitsAPictureToTheScreenCentredOnBlack) {
    Write("big.jpg", 4000, 1000);
    StartShowing("big.jpg");
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    Turn(Shell.ViewPane, 120, 20, 20); // a zoom of the pane is not the slide's
    StartSlideshow();
    Pump();
    ASSERT_TRUE(SlideWindow);
    // With the timer stopped, the one WM_TIMER sent by hand is the only step from here, made at a
    // known moment.
    KillTimer(SlideWindow, 1);
    SendMessageA(SlideWindow, WM_TIMER, 1, 0);
    Pump();
    auto at = [](int x, int y) { return Pixel(SlideWindow, x, y); };
    // The slide is a quarter as high as the screen is wide, and half of what is left lies above
    // it. At 1024 x 768 it is 256 high and starts at y 256.
    const int top = (height - (width + 2) / 4) / 2;
    EXPECT_TRUE(Near(at(2, height / 2), kRed));
    EXPECT_TRUE(Near(at(width / 2 - 4, top + 2), kRed));
    EXPECT_TRUE(Near(at(width / 2 + 4, height - top - 3), kBlue));
    EXPECT_TRUE(Near(at(width - 3, height / 2), kBlue));
    EXPECT_EQ(at(width / 2, top - 2), kBlack);
    EXPECT_EQ(at(width / 2, height - top + 1), kBlack);
}

} // namespace
