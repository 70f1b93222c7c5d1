#include "tests/e2e/main_layout.h"

namespace e2e {
namespace {

constexpr int kStripHeight = 20;
// The buttons of the drive bar, from y = 1, 18 high: c: and z:, 20 pixels each, then
// "Thumbnails off" (80) and "Slideshow" (60).
constexpr int kButtonTop = 1;
constexpr int kButtonHeight = 18;
constexpr int kButtonWidths[] = {20, 20, 80, 60};
// A push button's edge, as the platform's style draws it in this palette, and the pixels of
// each rounded corner that it leaves out of the straight edges.
constexpr std::uint32_t kButtonEdge = 0xABABAB;
constexpr int kCorner = 3;

void DrawPane(Image& image, const Rect& pane, std::uint32_t inside) {
    image.Fill(pane, kBlack);
    image.Fill(PaneClient(pane), inside);
}

// The button's straight edges; its face, label and corners are not compared.
void DrawButton(Image& image, int left, int width) {
    const int bottom = kButtonTop + kButtonHeight - 1;
    const int straight = kButtonHeight - 2 * kCorner;
    image.Fill({left, kButtonTop, width, kButtonHeight}, kAnyColour);
    image.Fill({left + kCorner, kButtonTop, width - 2 * kCorner, 1}, kButtonEdge);
    image.Fill({left + kCorner, bottom, width - 2 * kCorner, 1}, kButtonEdge);
    image.Fill({left, kButtonTop + kCorner, 1, straight}, kButtonEdge);
    image.Fill({left + width - 1, kButtonTop + kCorner, 1, straight}, kButtonEdge);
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
    int left = 0;
    for (int buttonWidth : kButtonWidths) {
        DrawButton(image, left, buttonWidth);
        left += buttonWidth;
    }
    DrawPane(image, ViewPane(width, height), kLightGrey);
    DrawPane(image, ListPane(width, height), kWhite);
    return image;
}

} // namespace e2e
