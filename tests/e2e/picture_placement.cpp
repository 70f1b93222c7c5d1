#include "tests/e2e/picture_placement.h"

#include <algorithm>

namespace e2e {
namespace {

// The offset of the picture's visible part along one side.
int Origin(int pane, int picture) {
    return picture > pane ? 0 : (pane - picture) / 2;
}

} // namespace

Image PaneShowing(int width, int height, const Image& picture) {
    const int x = Origin(width, picture.width);
    const int y = Origin(height, picture.height);
    const int w = std::min(width, picture.width);
    const int h = std::min(height, picture.height);
    Image pane(width, height, kLightGrey);
    pane.Fill({x + 1, y + 1, w, h}, kWhite);
    pane.Fill({x - 1, y - 1, w + 1, h + 1}, kBlack);
    pane.Paste(picture, x, y);
    return pane;
}

} // namespace e2e
