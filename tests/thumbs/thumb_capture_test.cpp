/*
 * Checks how a decoded picture becomes the 48 x 48 pixels of a thumbnail record. The first test
 * covers the placing arithmetic alone. The others fill the shared decode surface, run CaptureThumb
 * and read either the bytes it returns or the pane it paints on the way. The surface must be made
 * before the capture, which takes its picture from that shared state and not from an argument.
 */
#include "decode/surface/display_surface.h"
#include "state/view_drawing.h"
#include "state/view_state.h"
#include "tests/thumbs/thumb_fixture.h"
#include "thumbs/thumb_capture.h"

#include <vector>

namespace {

using namespace surface_test;
using namespace thumb_test;
using testdrv::Pixel;

struct PlaceCase {
    int width, height;
    ThumbPlace place;
};

TEST(ThumbPlace, SmallPicturesKeepTheirSizeAndLargerOnesShrinkToFitCentred) {
    // The longer side becomes 48 and the other is scaled and rounded down, but to no less than 1:
    // 49 x 10 gives 10 * 48 / 49 = 9 rows, and 1000 x 1 keeps one. The spare space is halved,
    // rounding down, so those 9 rows start at (48 - 9) / 2 = 19.
    const PlaceCase cases[] = {
        {30, 20, {9, 14, 30, 20, false}}, {48, 48, {0, 0, 48, 48, false}},
        {49, 10, {0, 19, 48, 9, true}},   {640, 480, {0, 6, 48, 36, true}},
        {480, 640, {6, 0, 36, 48, true}}, {1, 1000, {23, 0, 1, 48, true}},
        {1000, 1, {0, 23, 48, 1, true}},  {47, 49, {1, 0, 46, 48, true}},
        {100, 50, {0, 12, 48, 24, true}}, {6000, 6000, {0, 0, 48, 48, true}},
        {65535, 2, {0, 23, 48, 1, true}}, {1, 1, {23, 23, 1, 1, false}},
    };
    for (const PlaceCase& c : cases) {
        const ThumbPlace p = PlaceThumb(c.width, c.height);
        // Compared as vectors so that a failure prints all five numbers together.
        EXPECT_EQ(std::vector<int>({p.x, p.y, p.width, p.height, p.reduced}),
                  std::vector<int>(
                      {c.place.x, c.place.y, c.place.width, c.place.height, c.place.reduced}))
            << c.width << " x " << c.height;
    }
}

class CaptureThumbTest : public ThumbTest {
  protected:
    void SetUp() override {
        ThumbTest::SetUp();
        Start();
        SizeViewPane(300, 200);
        // PaneRect is refreshed by hand after a resize; a test that sizes the pane again must
        // repeat this.
        GetClientRect(Shell.ViewPane, &View.PaneRect);
    }

    Record Capture() {
        Record record{"", std::vector<std::uint8_t>(kThumbPixelBytes)};
        ThumbPixels pixels;
        CaptureThumb(pixels);
        record.pixels.assign(pixels, pixels + kThumbPixelBytes);
        return record;
    }

    // A 24-bit surface of one colour.
    static void MakeSolidSurface(int width, int height, COLORREF colour) {
        // The pattern call sets up the surface at this size; its pixels are then overwritten, blue
        // byte first.
        MakePatternSurface(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::uint8_t* p = Row(y) + 3 * x;
                p[0] = GetBValue(colour);
                p[1] = GetGValue(colour);
                p[2] = GetRValue(colour);
            }
    }
};

// The record's rows are bottom-up: its top row is the square's bottom one.
TEST_F(CaptureThumbTest, ASmallPictureIsCopiedPixelForPixelIntoTheGreySquare) {
    MakePatternSurface(30, 20);
    const Record record = Capture();
    EXPECT_EQ(RecordPixel(record, 9, 14), PatternColor(0, 0));
    EXPECT_EQ(RecordPixel(record, 38, 33), PatternColor(29, 19));
    EXPECT_EQ(RecordPixel(record, 20, 30), PatternColor(11, 16));
    // These lie just outside the picture's edges, columns 9 to 38 and rows 14 to 33, and in two
    // corners of the square, so a shift by one pixel shows.
    for (POINT p :
         {POINT{8, 14}, POINT{39, 33}, POINT{9, 13}, POINT{38, 34}, POINT{0, 0}, POINT{47, 47}})
        EXPECT_EQ(RecordPixel(record, p.x, p.y), kLightGrey) << p.x << ", " << p.y;
    EXPECT_EQ(record.pixels[0], 192) << "the first bytes are the bottom-left pixel";
}

TEST_F(CaptureThumbTest, ALargerPictureIsReducedIntoItsBandOfTheSquare) {
    MakeSolidSurface(640, 480, RGB(200, 30, 60));
    const Record record = Capture();
    // 480 rows shrink to 36, from row 6 to row 41, so rows 5 and 42 must still be grey.
    for (int x : {0, 24, 47}) {
        EXPECT_EQ(RecordPixel(record, x, 5), kLightGrey) << x;
        EXPECT_EQ(RecordPixel(record, x, 6), RGB(200, 30, 60)) << x;
        EXPECT_EQ(RecordPixel(record, x, 41), RGB(200, 30, 60)) << x;
        EXPECT_EQ(RecordPixel(record, x, 42), kLightGrey) << x;
    }
}

// The square is drawn off-screen: what the pane shows (or cannot show) never reaches it.
TEST_F(CaptureThumbTest, TheRecordDoesNotDependOnThePane) {
    MakePatternSurface(30, 20);
    const Record wide = Capture();
    // The pane is now smaller than a thumbnail and painted white, so pixels read back from it
    // would differ from the first capture.
    SizeViewPane(20, 20);
    GetClientRect(Shell.ViewPane, &View.PaneRect);
    const RECT all = {0, 0, 20, 20};
    FillRect(ViewContext(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(Capture().pixels, wide.pixels);
}

TEST_F(CaptureThumbTest, ThePaneShowsTheThumbnailInACellFrameAtItsCorner) {
    MakePatternSurface(30, 20);
    Capture();
    EXPECT_EQ(Pixel(Shell.ViewPane, 2, 2), kBlack) << "the outline";
    EXPECT_EQ(Pixel(Shell.ViewPane, 4, 3), kWhite) << "the highlight line";
    EXPECT_EQ(Pixel(Shell.ViewPane, 54, 3), RGB(127, 127, 127)) << "the shadow takes the corner";
    // The square starts at (5, 5) in the pane and the picture at (9, 14) within the square.
    EXPECT_EQ(Pixel(Shell.ViewPane, 5 + 9, 5 + 14), PatternColor(0, 0));
    EXPECT_EQ(Pixel(Shell.ViewPane, 5 + 8, 5 + 14), kLightGrey);
}

} // namespace
