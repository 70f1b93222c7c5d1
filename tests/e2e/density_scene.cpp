// On a screen the desktop scales (QT_SCALE_FACTOR=2, or the X resource Xft.dpi at 192), the
// program keeps its layout in logical pixels: its window takes twice the screen pixels each way,
// its list text is drawn at the screen's resolution (strokes twice as wide, and not the text of
// scale 1 with every pixel doubled), and a picture at its natural size covers one screen pixel per
// picture pixel.
#include "tests/e2e/jpeg_files.h"
#include "tests/e2e/main_layout.h"
#include "tests/e2e/scene.h"
#include "tests/e2e/test_pictures.h"

#include <string>

namespace e2e {
namespace {

// The layer's menu bar above the client area, in logical pixels.
constexpr int kMenuBar = 20;

Rect Scaled(const Rect& r, int scale) {
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

bool Dark(std::uint32_t rgb) {
    const int sum = static_cast<int>(((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF));
    return sum < 3 * 128;
}

// The mean length of the horizontal runs of dark pixels: the width of the text's strokes.
double StrokeWidth(const Image& text) {
    long runs = 0, pixels = 0;
    for (int y = 0; y < text.height; ++y)
        for (int x = 0; x < text.width; ++x) {
            if (!Dark(text.At(x, y)))
                continue;
            ++pixels;
            if (x == 0 || !Dark(text.At(x - 1, y)))
                ++runs;
        }
    return runs ? static_cast<double>(pixels) / static_cast<double>(runs) : 0.0;
}

// Of the 2 x 2 blocks that hold ink, the share whose four pixels differ: none for a picture
// of scale 1 with its pixels doubled.
double MixedBlocks(const Image& text) {
    long inked = 0, mixed = 0;
    for (int y = 0; y + 1 < text.height; y += 2)
        for (int x = 0; x + 1 < text.width; x += 2) {
            const std::uint32_t a = text.At(x, y);
            const bool same =
                text.At(x + 1, y) == a && text.At(x, y + 1) == a && text.At(x + 1, y + 1) == a;
            if (a == kWhite && same)
                continue;
            ++inked;
            mixed += same ? 0 : 1;
        }
    return inked ? static_cast<double>(mixed) / static_cast<double>(inked) : 0.0;
}

class E2eDensity : public Scene {
  protected:
    // Room for the default 800 x 600 window at twice its size.
    E2eDensity() : Scene(2000, 1500) {}

    void SetUp() override {
        MakeFile("a-notes.txt", "nothing to see\n");
        ASSERT_TRUE(WriteJpeg(Landscape(200, 100), HostPath("b-picture.jpg")));
    }

    // Starts the program at the scale factor; the main window's client area on the screen,
    // in screen pixels.
    Rect StartAt(int scale) {
        SetProgramVariable("QT_SCALE_FACTOR", std::to_string(scale));
        Start();
        const Rect r = RootRectangle(display.Connection(), mainWindow);
        return {r.x, r.y + kMenuBar * scale, r.width, r.height - kMenuBar * scale};
    }

    // The name in list row 1 (white, not current), once it shows, at the scale factor.
    Image RowName(const Rect& client, int scale) const {
        const Rect row = ListRow(client.width / scale, client.height / scale, 1);
        const Rect name = Scaled({row.x + 20, row.y, 90, row.height}, scale);
        const Rect onScreen{client.x + name.x, client.y + name.y, name.width, name.height};
        Image shown;
        // Its background white before the name, and ink in it.
        PollUntil([&] {
            shown = Grab(display.Connection(), onScreen);
            return shown.At(0, 0) == kWhite && StrokeWidth(shown) > 0;
        });
        return shown;
    }
};

TEST_F(E2eDensity, AtTwiceTheScaleTheWindowDoublesAndItsTextIsDrawnAtTheScreensResolution) {
    const Rect normal = StartAt(1);
    const Image normalText = RowName(normal, 1);
    ASSERT_TRUE(CloseMainWindow().has_value());
    const Rect dense = StartAt(2);
    const Image denseText = RowName(dense, 2);

    EXPECT_EQ(dense.width, 2 * normal.width);
    EXPECT_EQ(dense.height, 2 * normal.height);
    const double ratio = StrokeWidth(denseText) / StrokeWidth(normalText);
    EXPECT_GT(ratio, 1.5) << StrokeWidth(denseText) << " against " << StrokeWidth(normalText);
    EXPECT_LT(ratio, 2.6) << StrokeWidth(denseText) << " against " << StrokeWidth(normalText);
    EXPECT_GT(MixedBlocks(denseText), 0.2) << "the text of scale 1 enlarged";
    EXPECT_TRUE(WritePng(normalText, OutputPath("density-text-1.png")));
    EXPECT_TRUE(WritePng(denseText, OutputPath("density-text-2.png")));
}

TEST_F(E2eDensity, TheDesktopsXftDpiScalesTheWindowAsTheScaleFactorDoes) {
    const Rect normal = StartAt(1);
    ASSERT_TRUE(CloseMainWindow().has_value());
    SetResources(display.Connection(), "Xft.dpi:\t192\n");
    const Rect dense = StartAt(1);
    EXPECT_EQ(dense.width, 2 * normal.width);
    EXPECT_EQ(dense.height + kMenuBar, 2 * (normal.height + kMenuBar));
}

TEST_F(E2eDensity, AtTwiceTheScaleAPictureCoversOneScreenPixelPerPicturePixel) {
    const Image decoded = DecodeFast(HostPath("b-picture.jpg"));
    ASSERT_EQ(decoded.width, 200);
    const Rect client = StartAt(2);
    const int width = client.width / 2, height = client.height / 2;
    const Rect row = Scaled(ListRow(width, height, 1), 2);
    ClickOnScreen(client.x + row.x + 120, client.y + row.y + 14);

    // The picture centred in the pane's screen pixels, in a frame a pane pixel (two screen
    // pixels) wide: black along its top and left, white along its right and bottom.
    const Rect pane = Scaled(PaneClient(ViewPane(width, height)), 2);
    const int left = (pane.width - 200) / 2, top = (pane.height - 100) / 2;
    Image expected(208, 108, kLightGrey);
    expected.Fill({6, 6, 200, 100}, kWhite);
    expected.Fill({2, 2, 202, 102}, kBlack);
    expected.Paste(decoded, 4, 4);
    // ShowsSoon's client area lies below a menu bar of scale 1, kMenuBar screen pixels
    // shorter than this one.
    EXPECT_TRUE(ShowsSoon({pane.x + left - 4, pane.y + top - 4 + kMenuBar, 208, 108}, expected,
                          "density-picture"));
}

} // namespace
} // namespace e2e
