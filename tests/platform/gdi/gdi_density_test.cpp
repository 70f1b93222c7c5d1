// Drawing into the store of a window on a scaled screen (Qt's offscreen platform honours
// QT_SCALE_FACTOR): logical coordinates cover dpi / 96 device pixels each, text is rendered at
// the device size, bitmaps and icons are scaled, and a device pixel DC draws 1:1.
#include "gdi_test_fixture.h"

#include "platform/gdi/window_surface.h"
#include "platform/icon_resource.h"
#include "tests/driver/driver.h"
#include "tests/driver/recording_window.h"

#include <cstdlib>
#include <vector>

using namespace testdrv;

namespace {

using gdi_test::Canvas;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhiteColor = RGB(255, 255, 255);

// A white window on a screen of the scale factor, or null when the application was made at
// another scale earlier in this process.
HWND ScaledWindow(const char* scale, UINT dpi, int width, int height) {
    setenv("QT_SCALE_FACTOR", scale, 1);
    HWND top = NewTopLevel(width, height);
    if (GetDpiForWindow(top) != dpi)
        return nullptr;
    RECT all{0, 0, width, height};
    HDC dc = GetDC(top);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(top, dc);
    return top;
}

// The device pixels of the store whose colour is c, as their bounding rectangle.
RECT Painted(HWND hwnd, COLORREF c) {
    auto store = platform::WindowStore(hwnd);
    RECT r{store->width, store->height, 0, 0};
    for (int y = 0; y < store->height; ++y)
        for (int x = 0; x < store->width; ++x)
            if (Pixel(hwnd, x, y) == c)
                r = RECT{std::min<LONG>(r.left, x), std::min<LONG>(r.top, y),
                         std::max<LONG>(r.right, x + 1), std::max<LONG>(r.bottom, y + 1)};
    return r;
}

void ExpectRect(const RECT& r, LONG left, LONG top, LONG right, LONG bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

class GdiDensity : public testing::Test {
  protected:
    void SetUp() override {
        top = ScaledWindow("2", 192, 60, 40);
        if (!top)
            GTEST_SKIP() << "the scale factor was fixed earlier in this process";
        dc = GetDC(top);
        SelectObject(dc, GetStockObject(BLACK_PEN));
    }
    void TearDown() override {
        if (top)
            ReleaseDC(top, dc);
    }
    HWND top = nullptr;
    HDC dc = nullptr;
};

TEST_F(GdiDensity, TheStoreHoldsTheClientAreaAtTheScreensDensity) {
    auto store = platform::WindowStore(top);
    EXPECT_EQ(store->width, 120);
    EXPECT_EQ(store->height, 80);
    POINT p{3, 4};
    ASSERT_TRUE(LogicalToPhysicalPointForPerMonitorDPI(top, &p));
    EXPECT_EQ(p.x, 6);
    EXPECT_EQ(p.y, 8);
}

TEST_F(GdiDensity, FillsLinesAndPixelsCoverTheirLogicalPixels) {
    const RECT rect{1, 1, 3, 2};
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    ExpectRect(Painted(top, RGB(128, 128, 128)), 2, 2, 6, 4);

    MoveToEx(dc, 1, 5, nullptr);
    LineTo(dc, 4, 5);
    const RECT pixel{7, 7, 8, 8};
    FillRect(dc, &pixel, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const RECT black = Painted(top, RGB(0, 0, 0));
    ExpectRect(black, 2, 10, 16, 16);
    EXPECT_EQ(Pixel(top, 7, 11), RGB(0, 0, 0)); // the line two device rows thick
    EXPECT_EQ(Pixel(top, 8, 11), kWhiteColor);  // its end point excluded
    EXPECT_EQ(Pixel(top, 15, 15), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 7, 7), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 6, 7), kWhiteColor);
}

TEST_F(GdiDensity, BitmapsAndIconsAreScaledAndTheDevicePixelDcCopiesOneToOne) {
    Canvas picture(2, 1, 32);
    picture.SetRgb(0, 0, 0xFF0000);
    picture.SetRgb(1, 0, 0x0000FF);
    ASSERT_TRUE(BitBlt(dc, 1, 1, 2, 1, picture.dc(), 0, 0, SRCCOPY));
    ExpectRect(Painted(top, kRed), 2, 2, 4, 4);
    ExpectRect(Painted(top, RGB(0, 0, 255)), 4, 2, 6, 4);

    HDC pixels = GetDevicePixelDC(top);
    ASSERT_NE(pixels, nullptr);
    ASSERT_TRUE(BitBlt(pixels, 31, 21, 2, 1, picture.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(Pixel(top, 31, 21), kRed);
    EXPECT_EQ(Pixel(top, 32, 21), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(top, 33, 21), kWhiteColor);
    EXPECT_EQ(Pixel(top, 31, 22), kWhiteColor);
    ReleaseDC(top, pixels);

    const std::vector<std::uint32_t> green(4 * 4, 0xFF00FF00);
    HICON icon = platform::CreateIconFromPixels(4, 4, green.data());
    ASSERT_TRUE(DrawIcon(dc, 40, 20, icon));
    ExpectRect(Painted(top, RGB(0, 255, 0)), 80, 40, 88, 48);
    DestroyIcon(icon);
}

TEST_F(GdiDensity, ScrollingMovesByTheDeviceDistanceAndReportsLogicalPixels) {
    const RECT rect{10, 10, 12, 12};
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    const RECT area{0, 0, 60, 40};
    RECT uncovered{};
    ASSERT_TRUE(ScrollDC(dc, 3, 0, &area, &area, nullptr, &uncovered));
    ExpectRect(Painted(top, RGB(128, 128, 128)), 26, 20, 30, 24);
    ExpectRect(uncovered, 0, 0, 3, 40);
}

// Text drawn in black on white: the rows its dark pixels span, and how many of its 2 x 2
// blocks are not one colour (none for text of 96 dpi with every pixel doubled).
struct Ink {
    int top = 1 << 20;
    int bottom = 0;
    int mixedBlocks = 0;
};

template <typename Read> Ink InkOf(int width, int height, Read colour) {
    Ink ink;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (GetRValue(colour(x, y)) < 128) {
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
    for (int y = 0; y + 1 < height; y += 2)
        for (int x = 0; x + 1 < width; x += 2) {
            const COLORREF a = colour(x, y);
            ink.mixedBlocks +=
                colour(x + 1, y) != a || colour(x, y + 1) != a || colour(x + 1, y + 1) != a;
        }
    return ink;
}

TEST_F(GdiDensity, TextIsRenderedAtTheDeviceSizeAndMeasuredInLogicalPixels) {
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, "");
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SIZE logical{};
    ASSERT_TRUE(GetTextExtentPoint32A(dc, "Hg", 2, &logical));
    ASSERT_TRUE(TextOutA(dc, 2, 2, "Hg", 2));
    const Ink dense = InkOf(120, 80, [&](int x, int y) { return Pixel(top, x, y); });

    Canvas normal(60, 40, 32);
    normal.FillRgb(0xFFFFFF);
    SelectObject(normal.dc(), font);
    SetBkMode(normal.dc(), TRANSPARENT);
    SIZE normalSize{};
    ASSERT_TRUE(GetTextExtentPoint32A(normal.dc(), "Hg", 2, &normalSize));
    ASSERT_TRUE(TextOutA(normal.dc(), 2, 2, "Hg", 2));
    const Ink one = InkOf(60, 40, [&](int x, int y) {
        const std::uint32_t rgb = normal.Rgb(x, y);
        return RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
    });

    EXPECT_EQ(logical.cx, normalSize.cx);
    EXPECT_EQ(logical.cy, normalSize.cy);
    EXPECT_GE(dense.bottom - dense.top, 2 * (one.bottom - one.top) - 2);
    EXPECT_LE(dense.bottom - dense.top, 2 * (one.bottom - one.top) + 2);
    EXPECT_GT(dense.mixedBlocks, 10);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SelectObject(normal.dc(), GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

// At a fractional scale the device pixels of neighbouring logical pixels meet exactly.
TEST(GdiFractionalDensity, NeighbouringFillsMeetWithoutGapOrOverlap) {
    HWND top = ScaledWindow("1.5", 144, 11, 3);
    if (!top)
        GTEST_SKIP() << "the scale factor was fixed earlier in this process";
    EXPECT_EQ(platform::WindowStore(top)->width, 17); // 16.5, halves up
    HDC dc = GetDC(top);
    const COLORREF colours[] = {RGB(0, 0, 0), RGB(128, 128, 128), RGB(192, 192, 192)};
    const int brushes[] = {BLACK_BRUSH, GRAY_BRUSH, LTGRAY_BRUSH};
    for (int i = 0; i < 11; ++i) {
        const RECT one{i, 0, i + 1, 3};
        FillRect(dc, &one, static_cast<HBRUSH>(GetStockObject(brushes[i % 3])));
    }
    for (int x = 0; x < 17; ++x)
        EXPECT_NE(Pixel(top, x, 2), RGB(255, 255, 255)) << "device column " << x;
    // Logical 0 is device [0, 2), 1 is [2, 3), 2 is [3, 5): the pattern repeats every 3.
    EXPECT_EQ(Pixel(top, 1, 0), colours[0]);
    EXPECT_EQ(Pixel(top, 2, 0), colours[1]);
    EXPECT_EQ(Pixel(top, 3, 0), colours[2]);
    EXPECT_EQ(Pixel(top, 4, 0), colours[2]);
    EXPECT_EQ(Pixel(top, 5, 0), colours[0]);
    ReleaseDC(top, dc);
}

} // namespace
