// Update regions, WM_PAINT and WM_ERASEBKGND, window DCs and the client store.
#include "platform/gdi/window_surface.h"
#include "tests/driver/driver.h"
#include "tests/driver/recording_window.h"

#include <gtest/gtest.h>

using namespace testdrv;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

int Count(HWND hwnd, UINT message) {
    return static_cast<int>(Records(hwnd, message).size());
}

// Takes and dispatches the next message without waiting; WM_NULL when there is none.
UINT Next() {
    MSG msg{};
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        return WM_NULL;
    // The window procedure has run by the time the caller gets the message number.
    DispatchMessageA(&msg);
    return msg.message;
}

void Fill(HWND hwnd, RECT r, int stock) {
    HDC dc = GetDC(hwnd);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(stock)));
    ReleaseDC(hwnd, dc);
}

// Gives each test a fresh window with the creation messages already dropped from the records, so
// counts start at zero. The handler is removed before the window is destroyed, so a test's handler
// does not see the teardown messages.
class PaintRegion : public ::testing::Test {
  protected:
    void SetUp() override {
        top = NewTopLevel(200, 100);
        ClearRecords();
    }
    void TearDown() override {
        SetHandler(nullptr);
        DestroyWindow(top);
    }
    HWND top = nullptr;
};

} // namespace

TEST_F(PaintRegion, PaintStaysPendingUntilValidated) {
    SetHandler([](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_PAINT)
            return 0; // paints nothing and validates nothing
        return std::nullopt;
    });
    InvalidateRect(top, nullptr, FALSE);
    // WM_PAINT is not a queued message: it is produced for as long as the update region is not
    // empty, so it comes back each round.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Next(), WM_PAINT) << "round " << i;
    ValidateRect(top, nullptr);
    EXPECT_EQ(Next(), WM_NULL);
}

// No handler is set, so the default handling of WM_PAINT has to empty the region by itself.
TEST_F(PaintRegion, DefaultProcedureValidates) {
    InvalidateRect(top, nullptr, FALSE);
    EXPECT_EQ(Next(), WM_PAINT);
    EXPECT_EQ(Next(), WM_NULL);
    RECT r;
    EXPECT_FALSE(GetUpdateRect(top, &r, FALSE));
}

TEST_F(PaintRegion, BeginPaintTakesTheBoundingRectangle) {
    // The bounding box of a and b is 10,10 to 60,40. The third rectangle reaches past the client
    // area and stretches the box only to 200,100.
    RECT a{10, 10, 20, 20}, b{50, 30, 60, 40};
    InvalidateRect(top, &a, FALSE);
    InvalidateRect(top, &b, FALSE);
    RECT outside{150, 90, 400, 400};
    InvalidateRect(top, &outside, FALSE);
    PAINTSTRUCT ps;
    ASSERT_NE(BeginPaint(top, &ps), nullptr);
    EXPECT_EQ(ps.rcPaint.left, 10);
    EXPECT_EQ(ps.rcPaint.top, 10);
    EXPECT_EQ(ps.rcPaint.right, 200) << "not clipped to the client area";
    EXPECT_EQ(ps.rcPaint.bottom, 100);
    // BeginPaint has already taken the old region, so this starts a new one. EndPaint must leave
    // it alone, and only this rectangle may be in it.
    RECT during{1, 1, 2, 2};
    InvalidateRect(top, &during, FALSE);
    EndPaint(top, &ps);
    RECT left;
    ASSERT_TRUE(GetUpdateRect(top, &left, FALSE)) << "an invalidation during the paint was lost";
    EXPECT_EQ(left.left, 1);
    EXPECT_EQ(left.right, 2);
}

TEST_F(PaintRegion, ValidatingAStripShrinksTheRegion) {
    InvalidateRect(top, nullptr, FALSE);
    // The strip spans the full width, so rows 40 to 99 remain. A narrower one would leave the
    // bounding rectangle as it was.
    RECT strip{0, 0, 200, 40};
    ValidateRect(top, &strip);
    RECT r;
    ASSERT_TRUE(GetUpdateRect(top, &r, FALSE));
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.bottom, 100);
}

TEST_F(PaintRegion, EraseFillsOnlyTheUpdateAreaWithTheClassBrush) {
    // A class brush may be a system colour index plus one, cast to a handle, in place of a real
    // brush.
    RegisterRecordingClass("BlackBackground", 0, reinterpret_cast<HBRUSH>(COLOR_WINDOWFRAME + 1));
    // The frame takes 6 from the width and 25 from the height, which leaves a 100 by 60 client
    // area, just what the white fill below covers.
    HWND w = CreateWindowExA(0, "BlackBackground", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 106,
                             85, nullptr, nullptr, nullptr, nullptr);
    Pump();
    EXPECT_EQ(Pixel(w, 50, 30), kBlack) << "the shown window was not erased";
    // Painted white so that a later erase in black shows exactly how far it reached.
    Fill(w, {0, 0, 100, 60}, WHITE_BRUSH);
    ClearRecords();

    RECT r{10, 10, 30, 30};
    InvalidateRect(w, &r, FALSE);
    Pump();
    EXPECT_EQ(Count(w, WM_ERASEBKGND), 0) << "erased without being asked";
    EXPECT_EQ(Pixel(w, 15, 15), kWhite);

    InvalidateRect(w, &r, TRUE);
    Pump();
    EXPECT_EQ(Count(w, WM_ERASEBKGND), 1);
    EXPECT_EQ(Pixel(w, 15, 15), kBlack);
    EXPECT_EQ(Pixel(w, 29, 29), kBlack);
    // Right and bottom are exclusive: 29 is the last pixel erased and 30 the first left alone.
    EXPECT_EQ(Pixel(w, 30, 30), kWhite) << "erased beyond the update area";
    EXPECT_EQ(Pixel(w, 5, 5), kWhite);
    DestroyWindow(w);
}

TEST_F(PaintRegion, PaintReportsWhetherTheBackgroundIsStillToErase) {
    SetHandler([](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_ERASEBKGND)
            return 0; // leaves the erasing to the paint
        return std::nullopt;
    });
    InvalidateRect(top, nullptr, TRUE);
    PAINTSTRUCT ps;
    BeginPaint(top, &ps);
    EXPECT_TRUE(ps.fErase);
    EndPaint(top, &ps);
    // The second round asks for no erase, so the flag from the first must not linger.
    InvalidateRect(top, nullptr, FALSE);
    BeginPaint(top, &ps);
    EXPECT_FALSE(ps.fErase);
    EndPaint(top, &ps);
}

TEST_F(PaintRegion, UpdateWindowPaintsAtOnce) {
    InvalidateRect(top, nullptr, FALSE);
    // The message goes straight to the window procedure, so the count is right without a Pump.
    UpdateWindow(top);
    EXPECT_EQ(Count(top, WM_PAINT), 1);
    UpdateWindow(top);
    EXPECT_EQ(Count(top, WM_PAINT), 1) << "painted with an empty update region";
}

TEST_F(PaintRegion, HiddenWindowIsPaintedWhenShown) {
    // Created without WS_VISIBLE, so the invalidation below must not lead to a paint yet.
    HWND child = CreateWindowExA(0, "Recorder", nullptr, WS_CHILD, 0, 0, 50, 50, top, nullptr,
                                 nullptr, nullptr);
    InvalidateRect(child, nullptr, FALSE);
    Pump();
    EXPECT_EQ(Count(child, WM_PAINT), 0);
    ShowWindow(child, SW_SHOW);
    Pump();
    EXPECT_EQ(Count(child, WM_PAINT), 1);
    // The invalidation passed FALSE for erasing, so this erase can only come from showing the
    // window.
    EXPECT_EQ(Count(child, WM_ERASEBKGND), 1) << "a newly shown window is erased first";
}

TEST_F(PaintRegion, OwnDcIsTheSameHandleEveryTime) {
    // With CS_OWNDC the window keeps one DC for life: GetDC and BeginPaint hand out the same
    // handle, and releasing it reports success but changes nothing.
    RegisterRecordingClass("OwnDc", CS_OWNDC);
    HWND own = CreateWindowExA(0, "OwnDc", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, top,
                               nullptr, nullptr, nullptr);
    HDC a = GetDC(own);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(GetDC(own), a);
    InvalidateRect(own, nullptr, FALSE);
    PAINTSTRUCT ps;
    EXPECT_EQ(BeginPaint(own, &ps), a);
    EndPaint(own, &ps);
    EXPECT_EQ(ReleaseDC(own, a), 1);
    EXPECT_EQ(GetDC(own), a) << "releasing the own DC freed it";

    // Without the class style, two DCs held at once are distinct, and each can be released once,
    // through its own window.
    HDC b = GetDC(top);
    HDC c = GetDC(top);
    EXPECT_NE(b, c);
    EXPECT_EQ(ReleaseDC(top, b), 1);
    EXPECT_EQ(ReleaseDC(top, b), 0) << "released twice";
    EXPECT_EQ(ReleaseDC(top, a), 0) << "released another window's DC";
    ReleaseDC(top, c);
}

TEST_F(PaintRegion, StoreIsResizedInPlaceKeepingPixels) {
    HWND child = NewChild(top, 0, 0, 40, 30);
    // Kept to compare after the move, which must change this object's size and not swap it for
    // another.
    auto store = platform::WindowStore(child);
    Fill(child, {0, 0, 40, 30}, BLACK_BRUSH);
    MoveWindow(child, 0, 0, 80, 60, TRUE);
    EXPECT_EQ(platform::WindowStore(child), store) << "the store object was replaced";
    EXPECT_EQ(store->width, 80);
    EXPECT_EQ(store->height, 60);
    // The last pixel of the old 40 by 30 area; the next two lie to the right of it and below it,
    // in the added parts.
    EXPECT_EQ(Pixel(child, 39, 29), kBlack);
    EXPECT_EQ(Pixel(child, 40, 10), kWhite) << "new area not in the class colour";
    EXPECT_EQ(Pixel(child, 10, 59), kWhite);
}
