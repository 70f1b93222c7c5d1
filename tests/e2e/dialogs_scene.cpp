// The Preferences dialog and the About box on a real X server, chosen from the menu bar:
// sizes from their dialog units, a sort order clicked re-sorting the list behind the
// dialog, "OK" closing it and writing the settings; and the help window, opened from the
// menu and from the About box's "Catalog", following a link. Each scene leaves pictures of
// the windows it met beside the test (build/tests/e2e/*.png).
#include "tests/driver/sandbox.h"
#include "tests/e2e/scene.h"

namespace e2e {
namespace {

constexpr std::size_t kFeaturesMenu = 1;
constexpr std::size_t kHelpMenu = 2;

// A dialog on the screen and its dialog units: pixels per 4 across and per 8 down, found
// from its size in units.
struct DialogOnScreen {
    Rect rect;
    int baseX = 0;
    int baseY = 0;

    // The screen point at the middle of a control placed in dialog units.
    int X(int x, int width) const { return rect.x + ((2 * x + width) * baseX + 4) / 8; }
    int Y(int y, int height) const { return rect.y + ((2 * y + height) * baseY + 8) / 16; }
};

// The base units that turn a template of width x height units into the window's size,
// rounded as the layer rounds; 0, 0 when none do.
DialogOnScreen Measure(const Rect& rect, int width, int height) {
    DialogOnScreen d{rect};
    for (int x = 4; x <= 12 && !d.baseX; ++x)
        if ((width * x + 2) / 4 == rect.width)
            d.baseX = x;
    for (int y = 10; y <= 24 && !d.baseY; ++y)
        if ((height * y + 4) / 8 == rect.height)
            d.baseY = y;
    return d;
}

// The first pixel of a link in a picture of the help window: the text colour of links is
// a clear blue.
std::optional<std::pair<int, int>> FirstLinkPixel(const Image& shown) {
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const std::uint32_t p = shown.At(x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (b > 150 && r < 90 && g < 140)
                return std::make_pair(x, y);
        }
    return std::nullopt;
}

class E2eDialogs : public Scene {
  protected:
    void Picture(XWindow w, const std::string& name) const {
        EXPECT_TRUE(WritePng(Grab(display.Connection(), RootRectangle(display.Connection(), w)),
                             OutputPath(name + ".png")));
    }
};

TEST_F(E2eDialogs, SortBySizeResortsTheListBehindThePreferencesDialog) {
    MakeFile("a.txt", std::string(300, 'a'));
    MakeFile("b.txt", std::string(100, 'b'));
    MakeFile("c.txt", std::string(200, 'c'));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(TitleSoon("c:\\a.txt"));
    ASSERT_TRUE(CurrentRowIs(0, 3));

    ChooseMenuItem(kFeaturesMenu, "p");
    const XWindow dialog = WindowSoon("Preferences");
    ASSERT_NE(dialog, 0u) << "no Preferences dialog";
    const DialogOnScreen d = Measure(RootRectangle(display.Connection(), dialog), 349, 183);
    ASSERT_NE(d.baseX, 0) << "its width is not 349 units of any font";
    ASSERT_NE(d.baseY, 0) << "its height is not 183 units of any font";
    // Centred on the 1280 x 1024 screen, its frame (a caption above) included.
    EXPECT_NEAR(d.rect.x + d.rect.width / 2, 640, 4);
    EXPECT_NEAR(d.rect.y + d.rect.height / 2, 512, 12);
    Picture(dialog, "preferences");

    ClickOnScreen(d.X(175, 50), d.Y(45, 10)); // "Sort by Size"
    EXPECT_TRUE(CurrentRowIs(2, 3)) << "a.txt, the largest, stays current at the end";
    EXPECT_TRUE(TitleSoon("c:\\a.txt"));
    Picture(dialog, "preferences-sorted");

    ClickOnScreen(d.X(270, 50), d.Y(145, 14)); // "OK"
    EXPECT_TRUE(GoneSoon(dialog));
    EXPECT_NE(
        testdrv::Sandbox::ReadFile(sandbox.WindowsDirectory() + "/ruvimo.ini").find("SortMode=2\n"),
        std::string::npos);
}

TEST_F(E2eDialogs, TheAboutBoxEndsOnlyOnOkAndItsCatalogOpensTheCatalogue) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ChooseMenuItem(kHelpMenu, "a");
    const XWindow about = WindowSoon("About Ruvimo95(TM) Professional Version");
    ASSERT_NE(about, 0u) << "no About box";
    const DialogOnScreen d = Measure(RootRectangle(display.Connection(), about), 300, 124);
    ASSERT_NE(d.baseX * d.baseY, 0) << "its size is not 300 x 124 units of any font";
    Picture(about, "about");

    Key("Escape");
    ClickOnScreen(d.X(80, 50), d.Y(102, 14)); // "Catalog"
    const XWindow catalogue = WindowSoon("Ruvimo Picture Works Catalog - Catalog");
    EXPECT_NE(catalogue, 0u) << "no catalogue";
    EXPECT_NE(WindowSoon("About Ruvimo95(TM) Professional Version"), 0u)
        << "Escape left the box open";

    ClickOnScreen(d.X(170, 50), d.Y(102, 14)); // "OK"
    EXPECT_TRUE(GoneSoon(about));
}

TEST_F(E2eDialogs, HelpContentsOpensTheGuideAndFollowsALink) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ChooseMenuItem(kHelpMenu, "c");
    const XWindow help = WindowSoon("Ruvimo Help - Contents");
    ASSERT_NE(help, 0u) << "no help window";
    Picture(help, "help-contents");

    const Rect rect = RootRectangle(display.Connection(), help);
    const auto link = FirstLinkPixel(Grab(display.Connection(), rect));
    ASSERT_TRUE(link) << "the contents show no link";
    ClickOnScreen(rect.x + link->first, rect.y + link->second);
    EXPECT_EQ(WindowSoon("Ruvimo Help - The main window"), help);
    Picture(help, "help-link");
}

} // namespace
} // namespace e2e
