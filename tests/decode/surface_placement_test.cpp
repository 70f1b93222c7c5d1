/*
 * Places pictures of several sizes in a 400 x 300 pane and compares the whole placement at once.
 * Each case writes its size into the shared surface header, leaves an old scroll position in the
 * shared Place, calls PlacePicture and flattens Place into eight numbers.
 */
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_placement.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using Fields = std::array<int, 8>; // origin x, y; visible w, h; scroll x, y; max scroll x, y

Fields FieldsOf(const Placement& p) {
    return {p.originX, p.originY, p.visibleWidth, p.visibleHeight,
            p.scrollX, p.scrollY, p.maxScrollX,   p.maxScrollY};
}

struct PlacementCase {
    int width, height, paneWidth, paneHeight;
    Fields expected;
};

TEST(Placement, CentresASmallerPictureAndShowsTheCornerOfALargerOne) {
    // A width of 201 leaves 199 to share, hence origin 99; a width of 401 leaves nothing, hence
    // origin 0 and one column to scroll.
    const PlacementCase cases[] = {
        {200, 100, 400, 300, {100, 100, 200, 100, 0, 0, 0, 0}},
        {201, 100, 400, 300, {99, 100, 201, 100, 0, 0, 0, 0}}, // the half pixel dropped
        {401, 300, 400, 300, {0, 0, 400, 300, 0, 0, 1, 0}},
        {1000, 800, 400, 300, {0, 0, 400, 300, 0, 0, 600, 500}},
        {400, 301, 400, 300, {0, 0, 400, 300, 0, 0, 0, 1}},
        {0, 0, 400, 300, {200, 150, 0, 0, 0, 0, 0, 0}}, // no picture
    };
    for (const PlacementCase& c : cases) {
        ResetSurfaceHeader();
        Surface.header.biWidth = c.width;
        Surface.header.biHeight = c.height;
        Place.scrollX = 7; // a pan left from before
        Place.scrollY = 9;
        PlacePicture(RECT{0, 0, c.paneWidth, c.paneHeight});
        EXPECT_EQ(FieldsOf(Place), c.expected) << c.width << " x " << c.height;
    }
}

} // namespace
