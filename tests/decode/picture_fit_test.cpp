/*
 * Checks how large a picture is shown in a pane and where it lands. The first two tests hand
 * literal sizes to FitScale, ScaledSize and JpegScaleFor. The fixture's tests go through shared
 * globals instead: Opts and View are set first, PlaceIn fills Surface and calls PlacePicture, and
 * the result is read from Place.
 */
#include "decode/surface/display_surface.h"
#include "decode/surface/picture_fit.h"
#include "decode/surface/surface_placement.h"
#include "state/options.h"
#include "state/view_state.h"

#include <array>
#include <gtest/gtest.h>

namespace {

struct FitCase {
    PictureSize picture, box, fitted;
};

TEST(FitScale, ALargePictureIsReducedKeepingItsProportionsAndASmallOneKeptAsItIs) {
    const FitCase cases[] = {
        {{6000, 4000}, {440, 530}, {440, 293}}, // wide: the width binds
        {{4000, 6000}, {440, 530}, {353, 530}}, // tall: the height binds
        {{200, 100}, {440, 530}, {200, 100}},   // small: never enlarged
        {{440, 530}, {440, 530}, {440, 530}},   // exact fit
        {{441, 530}, {440, 530}, {440, 529}},   // one column too wide
        {{60000, 1}, {440, 530}, {440, 1}},     // a sliver keeps a row
        {{0, 0}, {440, 530}, {0, 0}},           // no picture
    };
    for (const FitCase& c : cases) {
        const PictureSize fitted = ScaledSize(c.picture, FitScale(c.picture, c.box));
        // An empty picture has only its scale checked: it must be 1.0, as there is no width to
        // divide the box by.
        if (c.picture.width == 0) {
            EXPECT_EQ(FitScale(c.picture, c.box), 1.0);
            continue;
        }
        EXPECT_EQ(fitted, c.fitted) << c.picture.width << " x " << c.picture.height;
        EXPECT_LE(fitted.width, c.box.width);
        EXPECT_LE(fitted.height, c.box.height);
    }
}

TEST(FitScale, TheJpegScaleIsTheSmallestWhoseOutputCoversTheShownSize) {
    struct ScaleCase {
        PictureSize picture, wanted;
        // Eighths of the full size: 3001 columns wanted of 6000 need 5, because 4/8 gives 3000,
        // one short.
        int m;
    };
    const ScaleCase cases[] = {
        {{6000, 4000}, {440, 293}, 1},   // 750 x 500 covers it
        {{6000, 4000}, {751, 500}, 2},   // one column more than 1/8 gives
        {{6000, 4000}, {1500, 1000}, 2}, // exactly 2/8
        {{6000, 4000}, {3000, 2000}, 4},
        {{6000, 4000}, {3001, 2000}, 5},
        {{6000, 4000}, {6000, 4000}, 8},
        {{9, 9}, {2, 2}, 1}, // 1/8 of 9 rounds up to 2 columns, as the library rounds
        {{9, 9}, {3, 2}, 2},
    };
    for (const ScaleCase& c : cases)
        EXPECT_EQ(JpegScaleFor(c.picture, c.wanted), c.m)
            << c.wanted.width << " x " << c.wanted.height;
}

using Fields = std::array<int, 6>; // origin x, y; visible w, h; shown w, h

Fields FieldsOf(const Placement& p) {
    return {p.originX, p.originY, p.visibleWidth, p.visibleHeight, p.shownWidth, p.shownHeight};
}

struct PlaceCase {
    int width, height, naturalWidth, naturalHeight;
    Fields expected;
};

class FittedPlacement : public testing::Test {
  protected:
    // Opts and View outlive a test, so a FitLarge or Zoom left set would change the placements of
    // the next one.
    void TearDown() override {
        Opts = Options{};
        View.Zoom = 0;
    }

    static void PlaceIn(const PlaceCase& c, RECT pane) {
        ResetSurfaceHeader();
        Surface.header.biWidth = c.width;
        Surface.header.biHeight = c.height;
        Surface.naturalWidth = c.naturalWidth;
        Surface.naturalHeight = c.naturalHeight;
        // PlacePicture is given only the pane, so the picture's sizes must be in Surface before
        // this call.
        PlacePicture(pane);
    }
};

TEST_F(FittedPlacement, ALargePictureIsCentredReducedAndASmallOneAsWithoutTheOption) {
    Opts.FitLarge = 1;
    // For 1000 x 500 in 400 x 300 the scale is 0.4, giving 400 x 200 and 100 spare rows, 50 of
    // them above. For 750 x 500 the height 266.7 rounds to 267, and the 33 spare rows put 16
    // above.
    const PlaceCase cases[] = {
        {1000, 500, 0, 0, {0, 50, 400, 200, 400, 200}},      // wide
        {500, 1000, 0, 0, {125, 0, 150, 300, 150, 300}},     // tall
        {200, 100, 0, 0, {100, 100, 200, 100, 200, 100}},    // small
        {400, 300, 0, 0, {0, 0, 400, 300, 400, 300}},        // exact
        {750, 500, 6000, 4000, {0, 16, 400, 267, 400, 267}}, // decoded at 1/8 of a photo
    };
    for (const PlaceCase& c : cases) {
        PlaceIn(c, RECT{0, 0, 400, 300});
        EXPECT_EQ(FieldsOf(Place), c.expected) << c.width << " x " << c.height;
        EXPECT_EQ(Place.maxScrollX, 0);
        EXPECT_EQ(Place.maxScrollY, 0);
    }
    // Surface still holds the last case, so the natural size is the photo's, not the 750 x 500 it
    // was decoded at.
    EXPECT_EQ(NaturalWidth(), 6000);
    EXPECT_EQ(NaturalHeight(), 4000);
}

TEST_F(FittedPlacement, WithTheOptionOffOrZoomedThePictureIsShownAtItsOwnSizeOrTheZoom) {
    PlaceIn({1000, 500, 0, 0, {}}, RECT{0, 0, 400, 300});
    EXPECT_EQ(FieldsOf(Place), (Fields{0, 0, 400, 300, 1000, 500}));
    EXPECT_FALSE(ShownScaled());
    Opts.FitLarge = 1;
    View.Zoom = 2;
    Place.scrollX = 5000; // kept while zoomed, within the new edges
    Place.scrollY = 20;
    PlaceIn({1000, 500, 0, 0, {}}, RECT{0, 0, 400, 300});
    EXPECT_EQ(FieldsOf(Place), (Fields{0, 0, 400, 300, 2000, 1000}));
    // 2000 shown columns less 400 visible leave 1600 to scroll, so 5000 is cut to that, while 20
    // is within the 700 rows allowed.
    EXPECT_EQ(Place.scrollX, 1600);
    EXPECT_EQ(Place.scrollY, 20);
    EXPECT_TRUE(ShownScaled());
}

} // namespace
