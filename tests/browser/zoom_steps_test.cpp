#include "browser/zoom_steps.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<double> Walk(double start, double fitted, int notch, int turns) {
    std::vector<double> scales;
    for (int i = 0; i < turns; ++i)
        scales.push_back(start = ZoomStep(start, fitted, notch));
    return scales;
}

TEST(ZoomSteps, FromFittedThroughTheOwnSizeToFourTimesAndBack) {
    const double fitted = 440.0 / 6000;
    EXPECT_EQ(Walk(fitted, fitted, 1, 9),
              (std::vector<double>{0.125, 0.25, 0.5, 1, 1.5, 2, 3, 4, 4}));
    EXPECT_EQ(Walk(4, fitted, -1, 9),
              (std::vector<double>{3, 2, 1.5, 1, 0.5, 0.25, 0.125, fitted, fitted}));
    EXPECT_EQ(ZoomStep(fitted, fitted, 4), 1.0) << "several notches at once";
    EXPECT_EQ(ZoomStep(0.3, 0.3, 1), 0.5) << "a fit between two steps";
    EXPECT_EQ(ZoomStep(0.5, 0.3, -1), 0.3);
}

TEST(ZoomSteps, APictureThatFitsZoomsOnlyAboveItsOwnSize) {
    EXPECT_EQ(Walk(1, 1, -1, 2), (std::vector<double>{1, 1}));
    EXPECT_EQ(Walk(1, 1, 1, 2), (std::vector<double>{1.5, 2}));
}

TEST(ZoomSteps, ThePointUnderThePointerStaysThereWithinThePicturesEdges) {
    struct Case {
        int pointer, origin, scroll, before, after, pane, expected;
    };
    const Case cases[] = {
        {200, 0, 0, 1000, 2000, 400, 200},    // picture x 200 under x 200: 400 - 200
        {200, 0, 200, 2000, 1000, 400, 0},    // and back
        {100, 0, 300, 1000, 1500, 400, 500},  // (100 + 300) x 1.5 - 100
        {0, 0, 0, 1000, 4000, 400, 0},        // the top-left corner stays
        {399, 0, 600, 1000, 4000, 400, 3597}, // picture x 999 stays under the pane's last column
        {200, 100, 0, 200, 400, 400, 0},      // still fits: no offset
        {220, 20, 0, 360, 720, 400, 180},     // from centred: picture x 200 of 360 under 220
        {5, 20, 0, 360, 720, 400, 0},         // pointer left of the picture: the left edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollKeepingPoint(c.pointer, c.origin, c.scroll, c.before, c.after, c.pane),
                  c.expected)
            << c.pointer << " " << c.before << " -> " << c.after;
}

} // namespace
