// With "Fit large pictures to the pane and the screen" on, a 24-megapixel photo shows whole in
// the view pane, reduced; the wheel zooms it to its own size and back; the Options dialog
// turns the option on and off and ruvimo.ini keeps it across a restart.
#include "tests/e2e/child_process.h"
#include "tests/e2e/jpeg_files.h"
#include "tests/e2e/main_layout.h"
#include "tests/e2e/picture_files.h"
#include "tests/e2e/picture_placement.h"
#include "tests/e2e/scene.h"
#include "tests/e2e/test_pictures.h"
#include "tests/e2e/x_windows.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace e2e {
namespace {

constexpr int kPhotoWidth = 6000, kPhotoHeight = 4000;
constexpr std::size_t kFeaturesMenu = 1;
// The Options dialog's template: 240 units wide, a row every 15 (seven), the fit row the sixth.
constexpr int kDialogWidth = 240, kRows = 7, kFitRow = 5;

// picture reduced to width x height, each pixel the mean of the area it covers, parts of
// pixels weighed by their share.
Image AreaReduced(const Image& picture, int width, int height) {
    const double sx = static_cast<double>(picture.width) / width;
    const double sy = static_cast<double>(picture.height) / height;
    Image out(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double sum[3] = {0, 0, 0}, weight = 0;
            for (int v = static_cast<int>(y * sy); v < std::ceil((y + 1) * sy); ++v)
                for (int u = static_cast<int>(x * sx); u < std::ceil((x + 1) * sx); ++u) {
                    const double w = (std::min((x + 1) * sx, u + 1.0) - std::max(x * sx, 1.0 * u)) *
                                     (std::min((y + 1) * sy, v + 1.0) - std::max(y * sy, 1.0 * v));
                    for (int k = 0; k < 3; ++k)
                        sum[k] += w * (picture.At(u, v) >> (16 - 8 * k) & 0xFF);
                    weight += w;
                }
            std::uint32_t p = 0;
            for (int k = 0; k < 3; ++k)
                p |= static_cast<std::uint32_t>(std::lround(sum[k] / weight)) << (16 - 8 * k);
            out.Fill({x, y, 1, 1}, p);
        }
    return out;
}

// djpeg's decoding at scale/8 with the program's default options.
Image DecodeScaled(const std::string& path, int scale) {
    const RunResult result = Run({"djpeg", "-scale", std::to_string(scale) + "/8", "-dct", "fast",
                                  "-nosmooth", "-ppm", path});
    return result.status == 0 ? ParsePpm(result.out) : Image{};
}

class E2eFit : public Scene {
  protected:
    void SetUp() override {
        ASSERT_TRUE(WriteJpeg(Landscape(kPhotoWidth, kPhotoHeight), HostPath("photo.jpg")));
    }

    void StartOnPhoto() {
        ASSERT_NO_FATAL_FAILURE(Start(RUVIMO_PROGRAM, {HostPath("photo.jpg")}));
        const Rect client = ClientArea();
        view = PaneClient(ViewPane(client.width, client.height));
    }

    // The photo fitted to the pane: the reference decoded at the library's scale just above
    // the fitted size, or the given decode, then reduced by area.
    Image Fitted(const Image* decoded = nullptr) const {
        const double scale = std::min(static_cast<double>(view.width) / kPhotoWidth,
                                      static_cast<double>(view.height) / kPhotoHeight);
        const int width = static_cast<int>(std::lround(kPhotoWidth * scale));
        const int height = static_cast<int>(std::lround(kPhotoHeight * scale));
        if (decoded)
            return AreaReduced(*decoded, width, height);
        int m = 1;
        while ((kPhotoWidth * m + 7) / 8 < width || (kPhotoHeight * m + 7) / 8 < height)
            ++m;
        return AreaReduced(DecodeScaled(HostPath("photo.jpg"), m), width, height);
    }

    // Two area filters of the same pixels agree but for the rounding of a mean that falls
    // near a half (single against double precision): within 1.
    testing::AssertionResult ShowsFitted(const Image* decoded = nullptr) const {
        return ShowsSoon(view, PaneShowing(view.width, view.height, Fitted(decoded)), "fitted", 1);
    }

    // Turns the fit row's check box in the Options dialog, then OK.
    void TurnFitInOptions() const {
        ChooseMenuItem(kFeaturesMenu, "o");
        const XWindow dialog = WindowSoon("Options");
        ASSERT_NE(dialog, 0u) << "no Options dialog";
        const Rect r = RootRectangle(display.Connection(), dialog);
        // Dialog units from the window's size: base units across per 4, down per 8.
        const double unitX = r.width / static_cast<double>(kDialogWidth);
        const double unitY = r.height / static_cast<double>(10 + kRows * 15 + 25);
        const auto at = [&](int x, int y) {
            ClickOnScreen(r.x + static_cast<int>(x * unitX), r.y + static_cast<int>(y * unitY));
        };
        at(14, 10 + kFitRow * 15 + 5);
        at(kDialogWidth - 35, 10 + kRows * 15 + 12);
        EXPECT_TRUE(GoneSoon(dialog));
    }

    // Polls until the pane shows the part of picture from (left, top), or from a point up to
    // two pixels away, at its own size.
    testing::AssertionResult ShowsPartSoon(const Image& picture, int left, int top) const {
        int found = -1;
        const bool shown = PollUntil([&] {
            const Image pane = GrabClient(view);
            for (int k = 0; k < 25 && found < 0; ++k) {
                const Rect part{left + k % 5 - 2, top + k / 5 - 2, view.width, view.height};
                if (!FirstDifference(picture.Crop(part), pane))
                    found = k;
            }
            return found >= 0;
        });
        if (shown)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the pane shows no part near " << left << ", " << top;
    }

    std::string Settings() const {
        return testdrv::Sandbox::ReadFile(sandbox.WindowsDirectory() + "/ruvimo.ini");
    }

    Rect view;
};

TEST_F(E2eFit, APhotoShowsWholeAndTheWheelZoomsItToItsOwnSizeAndBack) {
    testdrv::Sandbox::WriteFile(sandbox.WindowsDirectory() + "/ruvimo.ini",
                                "[Options]\nFitLarge=1\n");
    ASSERT_NO_FATAL_FAILURE(StartOnPhoto());
    ASSERT_TRUE(TitleSoon("c:\\photo.jpg  Size: 6000 X 4000"));
    ASSERT_TRUE(ShowsFitted());

    // Over the pane's middle, the picture's middle: it stays there through the four steps
    // 1/8, 1/4, 1/2 and 1, to within the pixel each step rounds to.
    const Rect client = ClientArea();
    const int x = view.width / 2, y = view.height / 2;
    EXPECT_TRUE(input.Wheel(client.x + view.x + x, client.y + view.y + y, 4));
    const Image whole = DecodeFast(HostPath("photo.jpg"));
    EXPECT_TRUE(ShowsPartSoon(whole, kPhotoWidth / 2 - x, kPhotoHeight / 2 - y));
    EXPECT_TRUE(TitleSoon("c:\\photo.jpg  Size: 6000 X 4000"));
    // Back: the whole decode it holds now reduced.
    EXPECT_TRUE(input.Wheel(client.x + view.x + x, client.y + view.y + y, -4));
    EXPECT_TRUE(ShowsFitted(&whole));
}

TEST_F(E2eFit, TheOptionsDialogTurnsFitOnAndOffAndTheSettingsKeepItAcrossARestart) {
    ASSERT_NO_FATAL_FAILURE(StartOnPhoto());
    const Image whole = DecodeFast(HostPath("photo.jpg"));
    ASSERT_TRUE(ShowsSoon(view, PaneShowing(view.width, view.height, whole), "natural"));
    ASSERT_NO_FATAL_FAILURE(TurnFitInOptions());
    EXPECT_TRUE(ShowsFitted());
    EXPECT_NE(Settings().find("FitLarge=1\n"), std::string::npos) << Settings();

    ASSERT_TRUE(CloseMainWindow().has_value());
    ASSERT_NO_FATAL_FAILURE(StartOnPhoto());
    EXPECT_TRUE(ShowsFitted()) << "after the restart";
    ASSERT_NO_FATAL_FAILURE(TurnFitInOptions());
    EXPECT_TRUE(ShowsSoon(view, PaneShowing(view.width, view.height, whole), "natural again"));
    EXPECT_NE(Settings().find("FitLarge=0\n"), std::string::npos) << Settings();
}

} // namespace
} // namespace e2e
