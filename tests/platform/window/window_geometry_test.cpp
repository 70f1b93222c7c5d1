// Frame metrics, scroll bars taking client width, WM_SIZE reports and the minimum size.
#include "platform/menu_resource.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_window_bridge.h"
#include "tests/driver/driver.h"
#include "tests/driver/recording_window.h"

#include <gtest/gtest.h>

using namespace testdrv;

namespace {

SIZE ClientSize(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return {r.right - r.left, r.bottom - r.top};
}

SIZE OuterSize(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return {r.right - r.left, r.bottom - r.top};
}

SIZE WidgetSize(HWND hwnd) {
    QWidget* w = platform::qt::ClientWidget(hwnd);
    // A missing widget gives -1 by -1, which fails the size checks without a null access.
    return w ? SIZE{w->width(), w->height()} : SIZE{-1, -1};
}

// The client sizes reported by WM_SIZE so far.
std::vector<std::pair<int, int>> SizeReports(HWND hwnd) {
    std::vector<std::pair<int, int>> out;
    // WM_SIZE packs the client width in the low word of lParam and the height in the high word.
    for (const Record& r : Records(hwnd, WM_SIZE))
        out.emplace_back(LOWORD(r.lParam), HIWORD(r.lParam));
    return out;
}

// Registers the recording class before each test and drops the handler after it, so one set by a
// test cannot act on the next.
class WindowGeometry : public ::testing::Test {
  protected:
    void SetUp() override { RegisterRecordingClass("Recorder"); }
    void TearDown() override { SetHandler(nullptr); }

    HWND TopLevel(DWORD style, int x, int y, int width, int height) {
        HWND hwnd = CreateWindowExA(0, "Recorder", "t", style, x, y, width, height, nullptr,
                                    nullptr, nullptr, nullptr);
        EXPECT_NE(hwnd, nullptr);
        ShowWindow(hwnd, SW_SHOW);
        // Lets the messages from creating and showing the window run, so a test that clears the
        // records next starts clean.
        Pump();
        return hwnd;
    }
};

} // namespace

TEST_F(WindowGeometry, CaptionFrameLeavesTheAskedClientArea) {
    // The frame takes 6 pixels across and, with the caption, 25 down. The last two checks tie
    // these numbers to the system metrics a program adds up to size its window.
    HWND pic = TopLevel(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT, CW_USEDEFAULT,
                        320 + 6, 200 + 25);
    EXPECT_EQ(ClientSize(pic).cx, 320);
    EXPECT_EQ(ClientSize(pic).cy, 200);
    EXPECT_EQ(OuterSize(pic).cx, 326);
    EXPECT_EQ(OuterSize(pic).cy, 225);
    EXPECT_EQ(WidgetSize(pic).cx, 320);
    EXPECT_EQ(WidgetSize(pic).cy, 200);
    EXPECT_EQ(GetSystemMetrics(SM_CXFRAME) * 2, 6);
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME) * 2, 25);
}

TEST_F(WindowGeometry, BorderAndScrollBarLieOutsideTheClientArea) {
    HWND top = TopLevel(WS_OVERLAPPEDWINDOW, 0, 0, 500, 400);
    // Across, 346 loses 2 for the border and 16 for the bar, leaving 328. Down, only the border
    // counts, leaving 298.
    HWND pane = NewChild(top, 10, 20, 346, 300, WS_BORDER | WS_VSCROLL);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
    EXPECT_EQ(ClientSize(pane).cx, 346 - 2 - 16);
    EXPECT_EQ(ClientSize(pane).cy, 300 - 2);
    EXPECT_EQ(WidgetSize(pane).cx, 346 - 2 - 16);
    QWidget* client = platform::qt::ClientWidget(pane);
    ASSERT_NE(client, nullptr);
    // The pane stands at 10,20 and its border adds one pixel each way.
    EXPECT_EQ(client->mapTo(platform::qt::ClientWidget(top), QPoint(0, 0)), QPoint(11, 21));
    QScrollBar* bar = platform::qt::ScrollBarOf(pane, SB_VERT);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // The bar begins after the left border and the 328 client pixels, inside the border at top and
    // bottom.
    EXPECT_EQ(bar->geometry(), QRect(1 + 328, 1, 16, 298));
    POINT p{0, 0};
    ClientToScreen(pane, &p);
    POINT q{0, 0};
    ClientToScreen(top, &q);
    // Taking the difference of two screen positions cancels out where the top window itself was
    // placed.
    EXPECT_EQ(p.x - q.x, 11);
    EXPECT_EQ(p.y - q.y, 21);
}

TEST_F(WindowGeometry, ScrollBarVisibilityChangesClientWidthAndSendsSize) {
    HWND top = TopLevel(WS_OVERLAPPEDWINDOW, 0, 0, 500, 400);
    HWND pane = NewChild(top, 0, 0, 346, 300, WS_BORDER | WS_VSCROLL);
    ClearRecords();

    // Not followed by a Pump: the size report has to be there when the call returns. Without the
    // 16 pixel bar the client is 344 wide.
    ShowScrollBar(pane, SB_VERT, FALSE);
    EXPECT_EQ(SizeReports(pane), (std::vector<std::pair<int, int>>{{344, 298}}))
        << "WM_SIZE must be sent before ShowScrollBar returns";
    EXPECT_EQ(WidgetSize(pane).cx, 344);
    EXPECT_FALSE(platform::qt::ScrollBarOf(pane, SB_VERT)->isVisible());

    SetScrollRange(pane, SB_VERT, 0, 10, FALSE);
    EXPECT_EQ(ClientSize(pane).cx, 328) << "a real range shows the bar";
    SetScrollRange(pane, SB_VERT, 0, 10, FALSE);
    // Two reports so far, one for hiding the bar and one for showing it again.
    EXPECT_EQ(SizeReports(pane).size(), 2u) << "an unchanged bar reported a size change";
    // Equal ends leave nothing to scroll, so the bar goes and the third report follows.
    SetScrollRange(pane, SB_VERT, 5, 5, FALSE);
    EXPECT_EQ(ClientSize(pane).cx, 344) << "an empty range hides the bar";
    EXPECT_EQ(SizeReports(pane).size(), 3u);

    SetScrollRange(pane, SB_VERT, 0, 20, FALSE);
    // The call returns the old position. The range 5..5 had forced that to 5, which still fits
    // 0..20, while the new 50 is cut to 20.
    EXPECT_EQ(SetScrollPos(pane, SB_VERT, 50, TRUE), 5) << "the range 5..5 put the position at 5";
    EXPECT_EQ(GetScrollPos(pane, SB_VERT), 20) << "position not kept in the range";
    int lo = -1, hi = -1;
    EXPECT_TRUE(GetScrollRange(pane, SB_VERT, &lo, &hi));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 20);
    EXPECT_EQ(platform::qt::ScrollBarOf(pane, SB_VERT)->value(), 20);
}

TEST_F(WindowGeometry, MoveWindowSendsSizeOnlyWhenTheClientSizeChanges) {
    HWND top = TopLevel(WS_OVERLAPPEDWINDOW, 0, 0, 500, 400);
    HWND child = NewChild(top, 0, 0, 100, 100, WS_BORDER);
    ClearRecords();
    // Same size at another place, so this gives a WM_MOVE and no WM_SIZE.
    MoveWindow(child, 5, 5, 100, 100, TRUE);
    EXPECT_TRUE(SizeReports(child).empty());
    EXPECT_EQ(Records(child, WM_MOVE).size(), 1u);
    MoveWindow(child, 5, 5, 120, 90, TRUE);
    // The border takes 2 pixels each way, so 120 by 90 outside is reported as 118 by 88.
    EXPECT_EQ(SizeReports(child), (std::vector<std::pair<int, int>>{{118, 88}}));
}

TEST_F(WindowGeometry, PopupMaximizedFillsTheScreen) {
    // WS_MAXIMIZE overrules the size asked for: the client takes the whole screen, whatever its
    // size.
    HWND slide = TopLevel(WS_POPUP | WS_MAXIMIZE, 0, 0, 1600, 1200);
    EXPECT_EQ(ClientSize(slide).cx, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(ClientSize(slide).cy, GetSystemMetrics(SM_CYSCREEN));
    QWidget* frame = platform::qt::FrameOf(slide);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isFullScreen());
    EXPECT_TRUE(frame->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(WindowGeometry, DefaultSizeAndPositionFitTheScreen) {
    HWND w =
        TopLevel(WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT);
    RECT r;
    GetWindowRect(w, &r);
    // The default is 800 by 600, cut down where the screen is smaller.
    EXPECT_EQ(r.right - r.left, std::min(800, GetSystemMetrics(SM_CXSCREEN)));
    EXPECT_EQ(r.bottom - r.top, std::min(600, GetSystemMetrics(SM_CYSCREEN)));
    EXPECT_GE(r.left, 0);
    EXPECT_LE(r.right, GetSystemMetrics(SM_CXSCREEN));
}

TEST_F(WindowGeometry, MinimumTrackingSizeHolds) {
    // Set before the window exists, because the minimum has to hold during creation too.
    SetHandler([](HWND, UINT m, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
        if (m != WM_GETMINMAXINFO)
            return std::nullopt;
        reinterpret_cast<MINMAXINFO*>(lp)->ptMinTrackSize = {640, 480};
        return 0;
    });
    HWND main = TopLevel(WS_OVERLAPPEDWINDOW, 0, 0, 300, 200);
    EXPECT_EQ(OuterSize(main).cx, 640) << "created below the minimum";
    QWidget* frame = platform::qt::FrameOf(main);
    // Qt's minimum leaves out the frame and caption, so 640 by 480 becomes 634 by 455.
    EXPECT_EQ(frame->minimumSize(), QSize(640 - 6, 480 - 25));
    // The sizes given here are client sizes; 100 by 100 is below the minimum, so the window stops
    // at 634 by 455.
    ResizeByUser(main, 100, 100);
    Pump();
    EXPECT_EQ(ClientSize(main).cx, 634);
    EXPECT_EQ(ClientSize(main).cy, 455);
}

TEST_F(WindowGeometry, UserResizeReportsSizeAndRepaintsWithErase) {
    HWND main = TopLevel(WS_OVERLAPPEDWINDOW, 0, 0, 406, 325);
    ClearRecords();
    ResizeByUser(main, 500, 350);
    Pump();
    EXPECT_EQ(ClientSize(main).cx, 500);
    EXPECT_EQ(OuterSize(main).cy, 375);
    // One resize must give one report, one erase and one paint, not a series of them.
    EXPECT_EQ(SizeReports(main), (std::vector<std::pair<int, int>>{{500, 350}}));
    EXPECT_EQ(Records(main, WM_ERASEBKGND).size(), 1u);
    EXPECT_EQ(Records(main, WM_PAINT).size(), 1u);
    // The last pixel of the enlarged client area, beyond the old 400 by 300, so it must have been
    // erased after the resize.
    EXPECT_EQ(Pixel(main, 499, 349), RGB(255, 255, 255));
}

TEST_F(WindowGeometry, MenuBarSitsAboveTheClientArea) {
    // Registered before the window is created, since the class below refers to the menu by this
    // number.
    platform::RegisterMenuResource(104, {{"&File", {{"&Exit", 40001}}}});
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszMenuName = MAKEINTRESOURCEA(104);
    wc.lpszClassName = "WithMenu";
    RegisterClassA(&wc);
    HWND main = CreateWindowExA(0, "WithMenu", "m", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 406,
                                345, nullptr, nullptr, nullptr, nullptr);
    Pump();
    EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 20);
    EXPECT_EQ(ClientSize(main).cx, 400);
    // The menu bar takes 20 pixels from the height besides the frame's 25, which leaves 300.
    EXPECT_EQ(ClientSize(main).cy, 345 - 25 - 20);
    QWidget* frame = platform::qt::FrameOf(main);
    // By class name: a qobject_cast to a Qt class fails in code built as PIE (the
    // executable holds a copy of Qt's meta-object).
    QWidget* bar = nullptr;
    for (QObject* child : frame->children())
        if (child->inherits("QMenuBar"))
            bar = static_cast<QWidget*>(child);
    ASSERT_NE(bar, nullptr) << "the class menu was not shown";
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 400, 20));
    // Both rectangles are relative to the frame widget: the client starts right below the bar.
    EXPECT_EQ(platform::qt::ClientWidget(main)->geometry(), QRect(0, 20, 400, 300));
    ResizeByUser(main, 500, 200);
    Pump();
    // The height given to ResizeByUser is the client's alone; the bar sits on top of it and only
    // follows the new width.
    EXPECT_EQ(ClientSize(main).cy, 200);
    EXPECT_EQ(bar->width(), 500);
}
