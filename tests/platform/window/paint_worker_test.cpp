// A worker thread draws into a window through its DC while the interface thread paints and
// presents the same window.
#include "platform/qt/qt_window_bridge.h"
#include "tests/driver/driver.h"
#include "tests/driver/recording_window.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace testdrv;

namespace {

COLORREF Shown(HWND hwnd, int x, int y) {
    QRgb c = platform::qt::ClientWidget(hwnd)->grab().toImage().pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

} // namespace

TEST(PaintWorker, WorkerDrawsWhileTheInterfaceThreadPaints) {
    constexpr COLORREF kDarkGrey = RGB(64, 64, 64);
    constexpr COLORREF kGrey = RGB(128, 128, 128);
    // CS_OWNDC makes the worker and the WM_PAINT handler draw through the same DC at the same
    // time.
    RegisterRecordingClass("WorkerPane", CS_OWNDC);
    HWND top = NewTopLevel(200, 100);
    HWND pane = NewChild(top, 0, 0, 200, 100, 0, "WorkerPane");
    auto grey = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    // A plain int is enough, because the handler runs on the interface thread while it pumps.
    int paints = 0;
    SetHandler([&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h != pane || m != WM_PAINT)
            return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        // The handler keeps to the right half and the worker to the left, so the final colours do
        // not depend on timing.
        RECT right{100, 0, 200, 100};
        FillRect(dc, &right, grey);
        EndPaint(h, &ps);
        ++paints;
        return 0;
    });

    HDC dc = GetDC(pane);
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        const HBRUSH colors[] = {static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)),
                                 static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH))};
        for (int round = 0; round < 400; ++round) {
            for (int y = 0; y < 100; ++y) {
                RECT row{0, y, 100, y + 1};
                // The condition is the index: even rounds take dark grey and odd ones black. Round
                // 399 is odd, so it is singled out to end on dark grey.
                FillRect(dc, &row, colors[round % 2 == 0 || round == 399]);
            }
            RECT right{100, 0, 200, 100};
            // Asks for a paint from the worker, so the handler keeps running between the rows.
            InvalidateRect(pane, &right, FALSE);
        }
        finished = true;
    });
    while (!finished)
        Pump();
    worker.join();
    // The worker may have drawn after the last Pump in the loop, so one more brings that to the
    // screen.
    Pump();

    EXPECT_GT(paints, 0);
    for (POINT p : {POINT{0, 0}, POINT{99, 99}, POINT{50, 50}}) {
        EXPECT_EQ(Pixel(pane, p.x, p.y), kDarkGrey);
        EXPECT_EQ(Shown(pane, p.x, p.y), kDarkGrey) << "the last rows drawn were not presented";
    }
    EXPECT_EQ(Pixel(pane, 150, 50), kGrey);
    EXPECT_EQ(Shown(pane, 150, 50), kGrey);
    // The handler captures locals by reference and must be gone before they are.
    SetHandler(nullptr);
}
