/*
 * Checks drawing on small 32-bit canvases: fills, lines, scrolling, text and font choice. Most
 * tests paint a known background, make the GDI call and compare pixels read back as 0xRRGGBB,
 * including those that must stay untouched. Coordinates near INT_MIN and INT_MAX recur because a
 * width or end point worked out from them overflows an int. The text tests share a fixture that
 * selects a font and three distinct colours, and the font test asks the platform bridge what a
 * request resolved to.
 */
#include "gdi_test_fixture.h"

#include "platform/gdi/gdi_bridge.h"

#include <climits>

namespace {

using gdi_test::Canvas;

constexpr std::uint32_t kBackground = 0x102030;

TEST(GdiDraw, FillRectExcludesRightAndBottomAndClipsAnyCoordinates) {
    // The list includes an empty rectangle (left equals right) and one with its edges swapped.
    // Both must paint nothing and still report success. The rectangle from INT_MIN to INT_MAX has
    // a width that doesn't fit in an int, so clipping has to come before any subtraction.
    const RECT cases[] = {{1, 1, 3, 4},        {-5, -5, 2, 2},
                          {4, 4, 100, 100},    {3, 3, 3, 5},
                          {5, 5, 2, 2},        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                          {INT_MIN, 2, -1, 4}, {INT_MAX - 1, 0, INT_MAX, 6}};
    auto brush = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    for (const RECT& r : cases) {
        SCOPED_TRACE(testing::Message()
                     << r.left << "," << r.top << "," << r.right << "," << r.bottom);
        Canvas c(6, 6, 32);
        c.FillRgb(kBackground);
        EXPECT_NE(FillRect(c.dc(), &r, brush), 0);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                // The expected picture comes from comparisons alone, with no subtraction, so it
                // holds for the extreme rectangles too.
                const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                ASSERT_EQ(c.Rgb(x, y), inside ? 0x808080u : kBackground) << x << "," << y;
            }
    }
}

TEST(GdiDraw, StockBrushesAndSystemColourValuesFill) {
    struct Case {
        const char* what;
        HBRUSH brush;
        std::uint32_t rgb;
    };
    const Case cases[] = {
        {"white", static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0xFFFFFF},
        {"light grey", static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)), 0xC0C0C0},
        {"grey", static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)), 0x808080},
        {"dark grey", static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)), 0x404040},
        {"black", static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), 0x000000},
        {"null leaves it", static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)), kBackground},
        {"COLOR_WINDOW + 1", reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), 0xFFFFFF},
        {"COLOR_WINDOWFRAME + 1", reinterpret_cast<HBRUSH>(COLOR_WINDOWFRAME + 1), 0x000000},
        {"COLOR_BTNFACE + 1", reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), 0xC0C0C0},
    };
    Canvas c(2, 2, 32);
    const RECT all{0, 0, 2, 2};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Repainting before each case stops one brush's result from passing for the next, and it
        // lets the null brush show that it left the pixel alone.
        c.FillRgb(kBackground);
        EXPECT_NE(FillRect(c.dc(), &all, k.brush), 0);
        EXPECT_EQ(c.Rgb(1, 1), k.rgb);
    }
    // The small integer standing for a system colour is accepted here as well as in FillRect, and
    // is described like a real brush.
    LOGBRUSH lb{};
    ASSERT_EQ(GetObjectA(reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), sizeof lb, &lb),
              static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbColor, RGB(255, 255, 255));
}

TEST(GdiDraw, LinesExcludeTheirEndPoint) {
    struct Case {
        int x0, y0, x1, y1;
        std::vector<POINT> pixels;
    };
    // In the line from (0,0) to (6,2), y rises by a third of a pixel per column and is rounded to
    // the nearest row: x = 1 gives 0.33 and row 0, x = 2 gives 0.67 and row 1, x = 5 gives 1.67
    // and row 2. A line that ends where it starts draws nothing.
    const Case cases[] = {
        {1, 1, 5, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {2, 5, 2, 2, {{2, 5}, {2, 4}, {2, 3}}},
        {0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        {3, 3, 0, 0, {{3, 3}, {2, 2}, {1, 1}}},
        {4, 4, 4, 4, {}},
    };
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x0 << "," << k.y0 << " to " << k.x1 << "," << k.y1);
        Canvas c(8, 8, 32);
        c.FillRgb(kBackground);
        HGDIOBJ old = SelectObject(c.dc(), pen);
        MoveToEx(c.dc(), k.x0, k.y0, nullptr);
        EXPECT_TRUE(LineTo(c.dc(), k.x1, k.y1));
        int drawn = 0;
        // Counting the red pixels first catches extra ones; the loop after it then checks that the
        // expected ones are in place.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                drawn += c.Rgb(x, y) == 0xFF0000;
        EXPECT_EQ(drawn, static_cast<int>(k.pixels.size()));
        for (const POINT& p : k.pixels)
            EXPECT_EQ(c.Rgb(p.x, p.y), 0xFF0000u) << p.x << "," << p.y;
        POINT at{};
        // MoveToEx hands back the position it replaces. It must be the line's end point even
        // though that pixel wasn't drawn, so that a following LineTo continues from there.
        MoveToEx(c.dc(), 0, 0, &at);
        EXPECT_EQ(at.x, k.x1);
        EXPECT_EQ(at.y, k.y1);
        SelectObject(c.dc(), old);
    }
    DeleteObject(pen);
}

TEST(GdiDraw, TheSecondLineOwnsASharedCorner) {
    Canvas c(6, 6, 32);
    c.FillRgb(0);
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HPEN grey = CreatePen(PS_SOLID, 1, RGB(127, 127, 127));
    HGDIOBJ old = SelectObject(c.dc(), white);
    // White runs from (4,1) by (1,1) to (1,4), and grey from (4,1) by (4,4) to (1,4). Both start
    // at (4,1), so grey, drawn later, covers it. Both end at (1,4), so that pixel stays black.
    MoveToEx(c.dc(), 4, 1, nullptr);
    LineTo(c.dc(), 1, 1);
    LineTo(c.dc(), 1, 4);
    SelectObject(c.dc(), grey);
    MoveToEx(c.dc(), 4, 1, nullptr);
    LineTo(c.dc(), 4, 4);
    LineTo(c.dc(), 1, 4);
    EXPECT_EQ(c.Rgb(4, 1), 0x7F7F7Fu);
    EXPECT_EQ(c.Rgb(1, 1), 0xFFFFFFu);
    EXPECT_EQ(c.Rgb(1, 4), 0x000000u) << "both end points excluded";
    EXPECT_EQ(c.Rgb(2, 4), 0x7F7F7Fu);
    SelectObject(c.dc(), old);
    DeleteObject(white);
    DeleteObject(grey);
}

TEST(GdiDraw, LinesFromFarOutsideDrawOnlyTheirVisiblePart) {
    Canvas c(8, 8, 32);
    c.FillRgb(0);
    HGDIOBJ old = SelectObject(c.dc(), GetStockObject(WHITE_PEN));
    // The horizontal distance is 2^32 - 1, too large for a 32-bit int, so stepping and clipping
    // need wider arithmetic.
    MoveToEx(c.dc(), INT_MIN, 2, nullptr);
    EXPECT_TRUE(LineTo(c.dc(), INT_MAX, 2));
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(c.Rgb(x, 2), 0xFFFFFFu) << x;
    MoveToEx(c.dc(), INT_MIN, INT_MIN, nullptr);
    EXPECT_TRUE(LineTo(c.dc(), INT_MAX, INT_MAX));
    EXPECT_EQ(c.Rgb(5, 5), 0xFFFFFFu) << "the diagonal through the bitmap";
    // The neighbour of a diagonal pixel must stay black: clipping a line this long must not shift
    // it by even one pixel.
    EXPECT_EQ(c.Rgb(4, 5), 0u);
    MoveToEx(c.dc(), INT_MIN, 100, nullptr);
    EXPECT_TRUE(LineTo(c.dc(), INT_MAX, 100)) << "wholly outside";
    SelectObject(c.dc(), old);
}

TEST(GdiDraw, ScrollDCMovesPixelsAndReportsTheUncoveredStrip) {
    struct Case {
        int dx, dy;
        bool clip;
        std::vector<std::uint32_t> row; // the row after scrolling
        RECT update;
    };
    // Each pixel holds its column number, so a row reads as the source column of each pixel. With
    // dx = 2, columns 2 to 5 receive 0 to 3, while columns 0 and 1 keep their old values and are
    // reported for repainting. With the clip, column 2 still receives column 0, so the clip limits
    // where pixels are written, not where they are read.
    const Case cases[] = {
        {2, 0, false, {0, 1, 0, 1, 2, 3}, {0, 0, 2, 1}},
        {-1, 0, false, {1, 2, 3, 4, 5, 5}, {5, 0, 6, 1}},
        {2, 0, true, {0, 1, 0, 3, 4, 5}, {1, 0, 2, 1}}, // clip: columns 1 and 2 only
        {INT_MAX, 0, false, {0, 1, 2, 3, 4, 5}, {0, 0, 6, 1}},
        {0, 0, false, {0, 1, 2, 3, 4, 5}, {0, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dx << "," << k.dy << (k.clip ? " clipped" : ""));
        Canvas c(6, 1, 32);
        for (int x = 0; x < 6; ++x)
            c.SetRgb(x, 0, static_cast<std::uint32_t>(x));
        const RECT clip{1, 0, 3, 1};
        // The starting value of -1 shows that the call writes the update rectangle even when
        // nothing was uncovered and the result is all zeros.
        RECT update{-1, -1, -1, -1};
        EXPECT_TRUE(
            ScrollDC(c.dc(), k.dx, k.dy, nullptr, k.clip ? &clip : nullptr, nullptr, &update));
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(c.Rgb(x, 0), k.row[static_cast<std::size_t>(x)]) << x;
        EXPECT_EQ(update.left, k.update.left);
        EXPECT_EQ(update.top, k.update.top);
        EXPECT_EQ(update.right, k.update.right);
        EXPECT_EQ(update.bottom, k.update.bottom);
    }
}

TEST(GdiDraw, ScrollDCMovesRowsWithinTheScrollRectangleOnly) {
    Canvas c(3, 4, 32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x)
            c.SetRgb(x, y, static_cast<std::uint32_t>(10 * y + x));
    const RECT scroll{0, 1, 3, 4};
    RECT update{};
    // Moving up by one puts rows 2 and 3 into rows 1 and 2. Row 1 would land on row 0, outside the
    // rectangle, and is dropped. Pixels are numbered 10 * y + x, so 21 at (1, 1) came from row 2.
    ASSERT_TRUE(ScrollDC(c.dc(), 0, -1, &scroll, nullptr, nullptr, &update));
    EXPECT_EQ(c.Rgb(1, 0), 1u) << "above the rectangle: untouched";
    EXPECT_EQ(c.Rgb(1, 1), 21u);
    EXPECT_EQ(c.Rgb(1, 2), 31u);
    EXPECT_EQ(c.Rgb(1, 3), 31u) << "uncovered: left as it was";
    EXPECT_EQ(update.top, 3);
    EXPECT_EQ(update.bottom, 4);
}

// Selects a 14-pixel font into the canvas before each test and sets a blue background, red text
// and a green text background, so a pixel's colour tells which part of the drawing made it.
// TearDown selects the old font back first, because a selected object can't be deleted.
class GdiText : public testing::Test {
  protected:
    void SetUp() override {
        font_ =
            CreateFontA(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | VARIABLE_PITCH, nullptr);
        ASSERT_NE(font_, nullptr);
        old_ = SelectObject(canvas_.dc(), font_);
        canvas_.FillRgb(0x0000C8);
        SetTextColor(canvas_.dc(), RGB(255, 0, 0));
        SetBkColor(canvas_.dc(), RGB(0, 255, 0));
    }
    void TearDown() override {
        SelectObject(canvas_.dc(), old_);
        DeleteObject(font_);
    }

    // Counts exact matches in the top left area of the given size. Blended edge pixels match none
    // of the three colours, so the tests ask for a minimum of text pixels and not a fixed number.
    int Count(std::uint32_t rgb, int right, int bottom) const {
        int n = 0;
        for (int y = 0; y < bottom; ++y)
            for (int x = 0; x < right; ++x)
                n += canvas_.Rgb(x, y) == rgb;
        return n;
    }

    Canvas canvas_{80, 30, 32};
    HFONT font_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

TEST_F(GdiText, TransparentTextLeavesTheBackground) {
    SetBkMode(canvas_.dc(), TRANSPARENT);
    // The reference point is the top left of the cell, so text at (2, 3) must leave column 0 and
    // row 2 untouched, as the loops below check.
    ASSERT_TRUE(TextOutA(canvas_.dc(), 2, 3, "Hm", 2));
    EXPECT_GT(Count(0xFF0000, 80, 30), 5) << "pixels of the text colour";
    EXPECT_EQ(Count(0x00FF00, 80, 30), 0) << "no background fill";
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32A(canvas_.dc(), "Hm", 2, &size));
    EXPECT_GT(size.cx, 10);
    EXPECT_GE(size.cy, 12);
    EXPECT_LE(size.cy, 14) << "a 14-pixel cell";
    for (int y = 0; y < 30; ++y)
        EXPECT_EQ(canvas_.Rgb(0, y), 0x0000C8u) << "left of the reference point";
    for (int x = 0; x < 80; ++x)
        EXPECT_EQ(canvas_.Rgb(x, 2), 0x0000C8u) << "above the top";
}

TEST_F(GdiText, OpaqueTextFillsItsCell) {
    SetBkMode(canvas_.dc(), OPAQUE);
    ASSERT_TRUE(TextOutA(canvas_.dc(), 2, 3, "Hm", 2));
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32A(canvas_.dc(), "Hm", 2, &size));
    EXPECT_GT(Count(0xFF0000, 80, 30), 5);
    EXPECT_GT(Count(0x00FF00, 80, 30), 20);
    for (int y = 3; y < 3 + size.cy; ++y)
        for (int x = 2; x < 2 + size.cx; ++x)
            ASSERT_NE(canvas_.Rgb(x, y), 0x0000C8u) << x << "," << y;
    EXPECT_EQ(canvas_.Rgb(2 + size.cx + 1, 3), 0x0000C8u) << "right of the cell";
    EXPECT_EQ(canvas_.Rgb(2, 3 + size.cy), 0x0000C8u) << "below the cell";
}

TEST_F(GdiText, TextFarOutsideDrawsNothing) {
    SetBkMode(canvas_.dc(), OPAQUE);
    EXPECT_TRUE(TextOutA(canvas_.dc(), INT_MIN, INT_MIN, "Hm", 2));
    EXPECT_TRUE(TextOutA(canvas_.dc(), INT_MAX, INT_MAX, "Hm", 2));
    // The start fits in an int, but adding the text's width to it would overflow and could wrap
    // round to the left edge.
    EXPECT_TRUE(TextOutA(canvas_.dc(), INT_MAX - 3, 0, "Hm", 2));
    EXPECT_EQ(Count(0x0000C8, 80, 30), 80 * 30);
    EXPECT_FALSE(TextOutA(canvas_.dc(), 0, 0, "Hm", -1));
}

// A positive height asks for the text cell, a negative one for the character height.
TEST(GdiFonts, RequestsResolveToInstalledFacesAndSizes) {
    struct Case {
        const char* what;
        int height;
        int weight;
        DWORD family;
        const char* face;
        const char* expectedFace;
    };
    // Requests without a face are resolved by family, and known Windows names map to the matching
    // Liberation face, with case ignored for "arial". The expected names hold only where the
    // Liberation and DejaVu fonts are installed.
    const Case cases[] = {
        {"swiss, no face", 14, FW_NORMAL, FF_SWISS | VARIABLE_PITCH, nullptr, "Liberation Sans"},
        {"roman, no face", -12, FW_BOLD, FF_ROMAN, "", "Liberation Serif"},
        {"Times New Roman", 13, FW_NORMAL, 0, "Times New Roman", "Liberation Serif"},
        {"Arial", -10, FW_NORMAL, 0, "arial", "Liberation Sans"},
        {"a fontconfig family", 20, FW_NORMAL, 0, "DejaVu Serif", "DejaVu Serif"},
    };
    Canvas c(4, 4, 32);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        HFONT font =
            CreateFontA(k.height, 0, 0, 0, k.weight, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, k.family, k.face);
        platform::FontDescription d;
        ASSERT_TRUE(platform::DescribeFont(font, &d));
        EXPECT_EQ(d.face, k.expectedFace);
        EXPECT_EQ(d.weight, k.weight);
        HGDIOBJ old = SelectObject(c.dc(), font);
        SIZE cell{};
        ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), "Xg", 2, &cell));
        // A height of -12 sets the character height, so pixelHeight is 12 and the cell, with its
        // extra leading, is taller. A height of 14 bounds the whole cell, so the cell must measure
        // 12 to 14 and the character height comes out below 14.
        if (k.height < 0) {
            EXPECT_EQ(d.pixelHeight, -k.height);
            EXPECT_GT(cell.cy, -k.height);
        } else {
            EXPECT_LT(d.pixelHeight, k.height);
            EXPECT_LE(cell.cy, k.height);
            EXPECT_GE(cell.cy, k.height - 2);
        }
        SelectObject(c.dc(), old);
        DeleteObject(font);
    }
    platform::FontDescription gui;
    ASSERT_TRUE(platform::DescribeFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), &gui));
    EXPECT_EQ(gui.pixelHeight, 11);
    // A valid handle of another kind must be refused, even though the cast lets it through the
    // type system.
    EXPECT_FALSE(platform::DescribeFont(static_cast<HFONT>(GetStockObject(WHITE_BRUSH)), &gui));
}

} // namespace
