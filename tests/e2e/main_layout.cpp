#include "tests/e2e/main_layout.h"

namespace e2e {
namespace {

constexpr int kStripHeight = 20;
// Two drive buttons of 20 pixels, then "Thumbnails off" (80) and "Slideshow" (60), from
// y = 1, 18 high.
constexpr Rect kDriveBar{0, 1, 2 * 20 + 80 + 60, 18};

void DrawPane(Image& image, const Rect& pane, std::uint32_t inside) {
    image.Fill(pane, kBlack);
    image.Fill(PaneClient(pane), inside);
}

} // namespace

Rect ViewPane(int width, int height) {
    return {2, kStripHeight, width - 354, height - 22};
}

Rect ListPane(int width, int height) {
    return {width - 348, kStripHeight, 346, height - 22};
}

Rect PaneClient(const Rect& pane) {
    return {pane.x + 1, pane.y + 1, pane.width - 2, pane.height - 2};
}

Rect ListRow(int width, int height, int n) {
    const Rect list = PaneClient(ListPane(width, height));
    return {list.x, list.y + 14 * n, list.width, 14};
}

Rect RowBackgroundStrip(int width, int height, int rows) {
    const Rect first = ListRow(width, height, 0);
    return {first.x + 16, first.y, 4, 14 * rows};
}

Image RowBackgrounds(int current, int rows) {
    Image expected(4, 14 * rows, kWhite);
    expected.Fill({0, 14 * current, 4, 14}, kGrey);
    return expected;
}

Image EmptyLayout(int width, int height) {
    Image image(width, height, kWhite);
    image.Fill({0, 1, width, kStripHeight - 1}, kLightGrey);
    image.Fill(kDriveBar, kAnyColour);
    DrawPane(image, ViewPane(width, height), kLightGrey);
    DrawPane(image, ListPane(width, height), kWhite);
    return image;
}

} // namespace e2e
