// Presenting stores: drawing reaches the client widget as small, merged repaints, in the
// right colours (also through the palette of the 8-bit display).
#include "platform/gdi/gdi_bridge.h"
#include "platform/gdi/window_surface.h"
#include "platform/qt/qt_window_bridge.h"
#include "tests/driver/driver.h"
#include "tests/driver/recording_window.h"

#include <QEvent>
#include <QPaintEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace testdrv;

namespace {

// Records the rectangles of the paint events a widget gets.
class PaintSpy : public QObject {
  public:
    // The filter sees each event before the widget does. Qt drops it when the spy is destroyed, so
    // the widget may live longer.
    explicit PaintSpy(QWidget* w) { w->installEventFilter(this); }
    std::vector<QRect> rects;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            rects.push_back(static_cast<QPaintEvent*>(e)->rect());
        // Lets the event go on to the widget; returning true would swallow the paint.
        return false;
    }
};

void Fill(HWND hwnd, RECT r, HBRUSH brush) {
    HDC dc = GetDC(hwnd);
    FillRect(dc, &r, brush);
    ReleaseDC(hwnd, dc);
}

COLORREF Shown(HWND hwnd, int x, int y) {
    // grab() makes the widget paint itself, which an installed PaintSpy records too. Check the
    // spy's rectangles before calling this.
    QImage image = platform::qt::ClientWidget(hwnd)->grab().toImage();
    QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

} // namespace

TEST(PaintPresent, DrawingRepaintsOnlyTheMergedChangedArea) {
    HWND top = NewTopLevel(300, 200);
    QWidget* client = platform::qt::ClientWidget(top);
    PaintSpy spy(client);
    auto black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    // Twenty strips, each one pixel wide, that together cover x 10 to 29 and y 20 to 29.
    for (int i = 0; i < 20; ++i)
        Fill(top, {10 + i, 20, 11 + i, 30}, black);
    Pump();
    ASSERT_FALSE(spy.rects.empty()) << "the drawing never reached the screen";
    QRect painted;
    for (const QRect& r : spy.rects)
        painted = painted.united(r);
    EXPECT_TRUE(painted.contains(QRect(10, 20, 20, 10)));
    // Allows 800 pixels for the 200 drawn, far below what a repaint of the whole window would
    // cost.
    EXPECT_LE(painted.width() * painted.height(), 4 * 20 * 10) << "presented far more than drawn";
    EXPECT_EQ(Shown(top, 15, 25), RGB(0, 0, 0));
    EXPECT_EQ(Shown(top, 5, 25), RGB(255, 255, 255));
}

TEST(PaintPresent, ACommandAwayFromTheLoopStillShowsWhatItDraws) {
    HWND top = NewTopLevel(300, 200);
    PaintSpy spy(platform::qt::ClientWidget(top));
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    Fill(top, {0, 0, 10, 10}, black);
    // Pump is not called in this test. The pause lets the first square become overdue, so the
    // drawing call after it has to bring both to the screen, and the last paint must span the two
    // squares.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    Fill(top, {20, 20, 30, 30}, black);
    ASSERT_FALSE(spy.rects.empty()) << "nothing reached the screen without the loop";
    EXPECT_TRUE(spy.rects.back().contains(QRect(0, 0, 30, 30)));
}

TEST(PaintPresent, EightBitStoreIsShownThroughTheSystemPalette) {
    // Has to be set before the depth is first asked for, as it then stays fixed for the process.
    setenv("RUVIMO_DISPLAY_BITS", "8", 1);
    if (platform::DisplayBits() != 8)
        GTEST_SKIP() << "the display depth was fixed earlier in this process";
    HWND top = NewTopLevel(100, 100);
    ASSERT_EQ(platform::WindowStore(top)->bitsPerPixel, 8);
    Fill(top, {0, 0, 50, 50}, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    Fill(top, {50, 0, 100, 50}, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    Pump();
    EXPECT_EQ(Pixel(top, 10, 10), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(top, 60, 10), RGB(128, 128, 128));
    EXPECT_EQ(Pixel(top, 60, 60), RGB(255, 255, 255)) << "the background is not white";
    // The points lie in the black area, the grey area and the untouched background, so three
    // palette entries are checked on their way to the widget.
    for (POINT p : {POINT{10, 10}, POINT{60, 10}, POINT{60, 60}})
        EXPECT_EQ(Shown(top, p.x, p.y), Pixel(top, p.x, p.y)) << p.x << "," << p.y;
}
