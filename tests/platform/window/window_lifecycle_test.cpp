// Creating and destroying windows, classes, stale handles, closing, and the window text.
#include "tests/driver/driver.h"
#include "tests/driver/recording_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

using namespace testdrv;

namespace {

// Registers only the recording class; each test makes its own windows, because creating and
// destroying them is what is tested.
class WindowLifecycle : public ::testing::Test {
  protected:
    void SetUp() override { RegisterRecordingClass("Recorder"); }
    // The handlers set here capture locals of the test by reference, so they must not outlive it.
    void TearDown() override { SetHandler(nullptr); }
};

// Reads the records of all windows together, which keeps the order between parent and child that
// reading them window by window would lose.
std::vector<std::pair<HWND, UINT>> DestroyMessages() {
    std::vector<std::pair<HWND, UINT>> out;
    for (const Record& r : Records())
        if (r.message == WM_DESTROY || r.message == WM_NCDESTROY)
            out.emplace_back(r.hwnd, r.message);
    return out;
}

} // namespace

TEST_F(WindowLifecycle, CreationMessagesComeInOrder) {
    ClearRecords();
    HWND top = CreateWindowExA(0, "Recorder", "t", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                               nullptr, nullptr, nullptr);
    ASSERT_NE(top, nullptr);
    std::vector<UINT> got = MessagesOf(top);
    // The size limits are asked for before WM_CREATE, and size and place are reported after it, so
    // a procedure can set up its data in WM_CREATE and rely on it in WM_SIZE.
    EXPECT_EQ(got, (std::vector<UINT>{WM_GETMINMAXINFO, WM_CREATE, WM_SIZE, WM_MOVE}));
    auto size = Records(top, WM_SIZE);
    ASSERT_EQ(size.size(), 1u);
    // WM_SIZE carries the client area, not the size asked for: 200 by 100 loses 6 in width and 25
    // in height to the frame and caption.
    EXPECT_EQ(LOWORD(size[0].lParam), 194);
    EXPECT_EQ(HIWORD(size[0].lParam), 75);
}

TEST_F(WindowLifecycle, CreateFailsCleanly) {
    EXPECT_EQ(
        CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
        nullptr);
    EXPECT_EQ(CreateWindowExA(0, "Recorder", "", WS_CHILD, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                              nullptr),
              nullptr)
        << "a child window without a parent";
    // Returning -1 from WM_CREATE refuses the window; nullopt leaves a message to its normal
    // handling.
    SetHandler([](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_CREATE)
            return -1;
        return std::nullopt;
    });
    // Makes sure that the first record below belongs to the refused window.
    ClearRecords();
    EXPECT_EQ(CreateWindowExA(0, "Recorder", "", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr,
                              nullptr, nullptr, nullptr),
              nullptr);
    ASSERT_FALSE(Records().empty());
    // The caller only got null, so the handle has to come from the messages the procedure saw.
    HWND refused = Records().front().hwnd;
    EXPECT_FALSE(IsWindow(refused));
    // A refused window still gets WM_DESTROY exactly once, so clean-up done there also runs when
    // creation fails.
    EXPECT_EQ(Records(refused, WM_DESTROY).size(), 1u);
}

TEST_F(WindowLifecycle, ClassesRegisterOnceWhateverTheCase) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "Twice";
    EXPECT_NE(RegisterClassA(&wc), 0);
    wc.lpszClassName = "TWICE";
    EXPECT_EQ(RegisterClassA(&wc), 0) << "class names ignore case";
    // A third spelling shows that looking a class up ignores case as well as registering it.
    HWND w =
        CreateWindowExA(0, "twice", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    DestroyWindow(w);
}

TEST_F(WindowLifecycle, DestroyGoesParentFirstAndInvalidatesEveryHandle) {
    HWND top = NewTopLevel();
    HWND a = NewChild(top, 0, 0, 50, 50);
    HWND a1 = NewChild(a, 0, 0, 10, 10);
    HWND b = NewChild(top, 60, 0, 50, 50);
    // Starts false, so the test also fails if the handler never sees the parent's WM_DESTROY.
    bool childrenAliveDuringParentDestroy = false;
    SetHandler([&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // At this point a parent can still reach its whole subtree, for example to read a child's
        // state before it goes.
        if (h == top && m == WM_DESTROY)
            childrenAliveDuringParentDestroy = IsWindow(a) && IsWindow(a1) && IsWindow(b);
        return std::nullopt;
    });
    ClearRecords();
    EXPECT_TRUE(DestroyWindow(top));
    using P = std::pair<HWND, UINT>;
    // WM_DESTROY goes out on the way down and WM_NCDESTROY on the way back up, so each window's
    // pair encloses those of its children. The subtree of a, with a1 in it, is finished before b
    // begins.
    EXPECT_EQ(DestroyMessages(), (std::vector<P>{{top, WM_DESTROY},
                                                 {a, WM_DESTROY},
                                                 {a1, WM_DESTROY},
                                                 {a1, WM_NCDESTROY},
                                                 {a, WM_NCDESTROY},
                                                 {b, WM_DESTROY},
                                                 {b, WM_NCDESTROY},
                                                 {top, WM_NCDESTROY}}));
    EXPECT_TRUE(childrenAliveDuringParentDestroy);
    for (HWND h : {top, a, a1, b})
        EXPECT_FALSE(IsWindow(h));
    // Destroying twice is refused by the return value and sends no second round of messages to a
    // dead window.
    EXPECT_FALSE(DestroyWindow(top));
}

TEST_F(WindowLifecycle, StaleAndForeignHandlesFailEverywhere) {
    HWND stale = NewTopLevel();
    DestroyWindow(stale);
    // This device context is a live handle of another kind, so the calls below have to check what
    // a handle refers to and not only that it exists.
    HDC dc = GetDC(NewTopLevel());
    HWND foreign = reinterpret_cast<HWND>(dc);
    HWND garbage = reinterpret_cast<HWND>(std::uintptr_t{0x1234567});
    // Four ways to be wrong: destroyed, of another kind, never given out, and null. Each call has
    // to report failure in its own way and leave the process running.
    for (HWND h : {stale, foreign, garbage, static_cast<HWND>(nullptr)}) {
        RECT r{};
        POINT p{};
        PAINTSTRUCT ps{};
        char text[8];
        int lo, hi;
        EXPECT_FALSE(IsWindow(h));
        EXPECT_FALSE(GetClientRect(h, &r));
        EXPECT_FALSE(GetWindowRect(h, &r));
        EXPECT_FALSE(ClientToScreen(h, &p));
        EXPECT_FALSE(MoveWindow(h, 0, 0, 5, 5, TRUE));
        EXPECT_FALSE(ShowWindow(h, SW_SHOW));
        EXPECT_FALSE(IsWindowVisible(h));
        EXPECT_FALSE(UpdateWindow(h));
        EXPECT_FALSE(InvalidateRect(h, nullptr, TRUE));
        EXPECT_FALSE(ValidateRect(h, nullptr));
        EXPECT_EQ(BeginPaint(h, &ps), nullptr);
        // GetDC(NULL) is valid and gives the screen's device context, so null is left out here.
        if (h) {
            EXPECT_EQ(GetDC(h), nullptr);
        }
        // The device context is valid, but the window is not, and that alone makes the call fail.
        EXPECT_EQ(ReleaseDC(h, dc), 0);
        EXPECT_FALSE(SetWindowTextA(h, "x"));
        EXPECT_EQ(GetWindowTextA(h, text, sizeof text), 0);
        // The buffer was not initialised, so the failed call itself must have written the
        // terminator; callers may use the text without checking the result.
        EXPECT_EQ(text[0], '\0');
        EXPECT_EQ(SendMessageA(h, WM_APP, 0, 0), 0);
        EXPECT_EQ(SetTimer(h, 1, 10, nullptr), 0u);
        EXPECT_EQ(SetScrollPos(h, SB_VERT, 1, TRUE), 0);
        EXPECT_FALSE(GetScrollRange(h, SB_VERT, &lo, &hi));
        EXPECT_FALSE(ShowScrollBar(h, SB_VERT, TRUE));
        EXPECT_EQ(GetParent(h), nullptr);
        if (h) { // SetFocus(NULL) is valid: it takes the focus away
            EXPECT_EQ(SetFocus(h), nullptr);
        }
        EXPECT_EQ(GetWindowLongPtrA(h, GWLP_USERDATA), 0);
        // The return value is the previous value, so 0 here means that nothing was stored and
        // nothing was there.
        EXPECT_EQ(SetWindowLongPtrA(h, GWLP_USERDATA, 5), 0);
        EXPECT_FALSE(EnableWindow(h, FALSE));
        EXPECT_FALSE(DestroyWindow(h));
    }
    // Null is not tried here, because posting to a null window is valid and queues a message for
    // the thread.
    EXPECT_FALSE(PostMessageA(stale, WM_APP, 0, 0));
    EXPECT_FALSE(PostMessageA(garbage, WM_APP, 0, 0));
}

TEST_F(WindowLifecycle, ProcedureMayDestroyItsOwnWindow) {
    HWND top = NewTopLevel();
    // Starts TRUE, so the check at the end also fails if the handler never ran.
    BOOL afterDestroy = TRUE;
    SetHandler([&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_LBUTTONDOWN)
            return std::nullopt;
        DestroyWindow(h);
        RECT r;
        // The handle is already invalid while its own procedure is still running, so both calls
        // must fail without touching the destroyed window.
        afterDestroy = GetClientRect(h, &r) || InvalidateRect(h, nullptr, TRUE);
        return 0;
    });
    Click(top, 5, 5);
    Pump();
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(afterDestroy);
}

TEST_F(WindowLifecycle, UserCloseQueuesCloseAndTheDefaultDestroys) {
    HWND top = NewTopLevel();
    bool refuse = true;
    SetHandler([&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Returning 0 keeps WM_CLOSE from its default handling, which would destroy the window.
        if (m == WM_CLOSE && refuse)
            return 0;
        return std::nullopt;
    });
    ClearRecords();
    CloseByUser(top);
    // Closing only queues WM_CLOSE; the procedure sees it when the program next takes messages.
    EXPECT_TRUE(Records(top, WM_CLOSE).empty()) << "the procedure ran inside the Qt event";
    Pump();
    EXPECT_EQ(Records(top, WM_CLOSE).size(), 1u);
    EXPECT_TRUE(IsWindow(top)) << "a procedure that keeps WM_CLOSE keeps its window";
    // The handler holds refuse by reference, so from here on the same handler lets WM_CLOSE
    // through to the default.
    refuse = false;
    CloseByUser(top);
    Pump();
    EXPECT_FALSE(IsWindow(top));
}

TEST_F(WindowLifecycle, WindowTextIsTheTitleAndIsCopiedWithinTheBuffer) {
    HWND top = NewTopLevel();
    // The umlaut is two bytes in UTF-8, and lengths are counted in bytes, so the whole title is 21
    // long.
    const char* title = "c:\\Bilder\\h\xC3\xA4user.jpg";
    EXPECT_TRUE(SetWindowTextA(top, title));
    EXPECT_EQ(Title(top), title);
    char small[6];
    // The size includes the terminator: six bytes hold five characters and the zero, and the
    // result counts only the five.
    EXPECT_EQ(GetWindowTextA(top, small, sizeof small), 5);
    EXPECT_STREQ(small, "c:\\Bi");
    char big[64];
    EXPECT_EQ(GetWindowTextA(top, big, sizeof big), static_cast<int>(std::strlen(title)));
    EXPECT_STREQ(big, title);
    EXPECT_EQ(Records(top, WM_SETTEXT).size(), 1u) << "SetWindowTextA bypassed the procedure";
}

TEST_F(WindowLifecycle, WindowDataAndTree) {
    HWND top = NewTopLevel();
    // For a child window the menu argument carries the control's id, here 1100, which GetDlgCtrlID
    // and GetDlgItem use below.
    HWND child = CreateWindowExA(0, "Recorder", nullptr, WS_CHILD, 0, 0, 5, 5, top,
                                 reinterpret_cast<HMENU>(std::uintptr_t{1100}), nullptr, nullptr);
    EXPECT_EQ(GetParent(child), top);
    EXPECT_EQ(GetParent(top), nullptr);
    EXPECT_EQ(GetDlgCtrlID(child), 1100);
    EXPECT_EQ(GetDlgItem(top, 1100), child);
    EXPECT_EQ(GetDlgItem(top, 1101), nullptr);
    // Returns the value it replaces, which is 0 for a new window; the 77 shows only in the next
    // read.
    EXPECT_EQ(SetWindowLongPtrA(child, GWLP_USERDATA, 77), 0);
    EXPECT_EQ(GetWindowLongPtrA(child, GWLP_USERDATA), 77);
    EXPECT_TRUE(GetWindowLongPtrA(child, GWL_STYLE) & WS_CHILD);
    // The style was given without WS_VISIBLE. ShowWindow sets that bit, so the style read back
    // follows the window's present state and not just its creation.
    EXPECT_FALSE(GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE);
    ShowWindow(child, SW_SHOW);
    EXPECT_TRUE(GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE);
}
