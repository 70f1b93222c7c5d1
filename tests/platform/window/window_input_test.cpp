// Qt input as messages: mouse positions and states, double-clicks, keys and the focus,
// and the scroll bar's requests.
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_window_bridge.h"
#include "tests/driver/driver.h"
#include "tests/driver/recording_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace testdrv;

namespace {

// These are the messages ButtonMessages lets through. Moves, keys and focus changes are left out,
// so a test can compare a whole click sequence exactly.
constexpr UINT kMouseMessages[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                                   WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};

// Keeps arrival order and repeats, which is what tells a double-click from two single clicks: both
// give four messages and differ only in the third.
std::vector<UINT> ButtonMessages(HWND hwnd) {
    std::vector<UINT> out;
    for (UINT m : MessagesOf(hwnd))
        if (std::find(std::begin(kMouseMessages), std::end(kMouseMessages), m) !=
            std::end(kMouseMessages))
            out.push_back(m);
    return out;
}

// Splits each WM_VSCROLL into the request code from the low word of wParam and the position from
// the high word, in arrival order. The lParam is dropped here.
std::vector<std::pair<int, int>> ScrollRequests(HWND hwnd) {
    std::vector<std::pair<int, int>> out;
    for (const Record& r : Records(hwnd, WM_VSCROLL))
        out.emplace_back(LOWORD(r.wParam), HIWORD(r.wParam));
    return out;
}

// Sends a press and its release straight to a Qt widget. sendEvent returns only once the widget
// has handled the event and does not take ownership, so both events can live on the stack. The
// window messages they cause wait in the queue until the test pumps or peeks.
void SendKey(QWidget* to, int qtKey, Qt::KeyboardModifiers mods, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    QCoreApplication::sendEvent(to, &release);
}

class WindowInput : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterRecordingClass("Recorder");
        RegisterRecordingClass("DoubleClicks", CS_DBLCLKS);
        top = NewTopLevel(400, 300);
        // The border takes one pixel on each side, so the client area is 198 by 148, and a click
        // at (190, 140) still falls inside it.
        pane = NewChild(top, 20, 30, 200, 150, WS_BORDER);
        // Creating the windows leaves records too; they are dropped so that each test counts only
        // what it caused.
        ClearRecords();
    }
    void TearDown() override {
        // The handler goes before the window, because destroying the window sends messages that
        // would still reach it after the test body has ended.
        SetHandler(nullptr);
        // This also destroys the pane and whatever other children of top a test has made.
        DestroyWindow(top);
    }
    HWND top = nullptr;
    HWND pane = nullptr;
};

} // namespace

TEST_F(WindowInput, ClicksArriveInClientCoordinatesWithButtonState) {
    Click(pane, 5, 7);
    Click(pane, 190, 140, true);
    Pump();
    auto down = Records(pane, WM_LBUTTONDOWN);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(GET_X_LPARAM(down[0].lParam), 5);
    EXPECT_EQ(GET_Y_LPARAM(down[0].lParam), 7);
    // A press reports its own button as held, while the matching release reports the state
    // afterwards, which is 0 here.
    EXPECT_EQ(down[0].wParam, static_cast<WPARAM>(MK_LBUTTON));
    auto up = Records(pane, WM_LBUTTONUP);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].wParam, 0u);
    auto right = Records(pane, WM_RBUTTONDOWN);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(LOWORD(right[0].lParam), 190);
    EXPECT_EQ(HIWORD(right[0].lParam), 140);
    EXPECT_EQ(right[0].wParam, static_cast<WPARAM>(MK_RBUTTON));
    // Mouse messages stop at the child they hit and are not passed up to its parent.
    EXPECT_TRUE(ButtonMessages(top).empty()) << "the parent saw the child's clicks";
}

TEST_F(WindowInput, DoubleClickNeedsTheClassStyle) {
    HWND dbl = NewChild(top, 250, 30, 100, 100, 0, "DoubleClicks");
    // The records of the new child's creation are cleared before the clicks.
    ClearRecords();
    DoubleClick(dbl, 10, 10);
    DoubleClick(pane, 10, 10);
    Pump();
    // With CS_DBLCLKS the second press is replaced by WM_LBUTTONDBLCLK and not sent in addition to
    // it, so the sequence stays at four messages.
    EXPECT_EQ(ButtonMessages(dbl),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
    EXPECT_EQ(ButtonMessages(pane),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

// The drag holds the left button, so MK_LBUTTON is in each expected state and the extra key or
// button is added to it.
TEST_F(WindowInput, MouseMovesCarryTheKeyState) {
    struct Case {
        unsigned keys;
        WPARAM state;
    };
    for (Case c :
         {Case{0, MK_LBUTTON}, Case{MK_SHIFT, MK_LBUTTON | MK_SHIFT},
          Case{MK_CONTROL, MK_LBUTTON | MK_CONTROL}, Case{MK_RBUTTON, MK_LBUTTON | MK_RBUTTON}}) {
        // Without this, a case that produced no moves could pass on the moves of the case before.
        ClearRecords();
        Drag(pane, {100, 100}, {50, 80}, c.keys);
        Pump();
        auto moves = Records(pane, WM_MOUSEMOVE);
        ASSERT_FALSE(moves.empty()) << "keys " << c.keys;
        // Only the last move is checked: how many moves a drag is split into is left open, but it
        // has to end at the given point with the state still held.
        EXPECT_EQ(moves.back().wParam, c.state) << "keys " << c.keys;
        EXPECT_EQ(GET_X_LPARAM(moves.back().lParam), 50);
        EXPECT_EQ(GET_Y_LPARAM(moves.back().lParam), 80);
    }
}

TEST_F(WindowInput, MovesOutsideGoToTheWindowUnderThePointer) {
    HWND other = NewChild(top, 250, 30, 100, 100);
    ClearRecords();
    // The pane's client area starts at (21, 31) of the top's: the drag ends at (261, 51)
    // there, which is (11, 21) in `other`.
    Drag(pane, {10, 10}, {240, 20});
    Pump();
    auto moves = Records(other, WM_MOUSEMOVE);
    // The test never calls SetCapture, so holding the button does not tie the moves to the pane
    // where the drag began.
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(GET_X_LPARAM(moves.back().lParam), 11);
    EXPECT_EQ(GET_Y_LPARAM(moves.back().lParam), 21);
}

// A click alone does not move the focus; a window that wants it has to call SetFocus itself.
TEST_F(WindowInput, ClicksOnProgramWindowsLeaveTheFocus) {
    SetFocus(top);
    Click(pane, 10, 10);
    Pump();
    EXPECT_EQ(GetFocus(), top);
}

TEST_F(WindowInput, KeysGoToTheFocusWindowOfTheirTopLevelWindow) {
    SetFocus(pane);
    Pump();
    Key(top, VK_DOWN);
    Pump();
    auto down = Records(pane, WM_KEYDOWN);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].wParam, static_cast<WPARAM>(VK_DOWN));
    EXPECT_EQ(Records(pane, WM_KEYUP).size(), 1u);

    // The focus now lies in another top-level window, so a key given to top no longer goes to the
    // pane, although the pane had the focus before.
    HWND second = NewTopLevel(100, 100);
    SetFocus(second);
    // The pane still has the VK_DOWN press on record, which would fail the check for no keys
    // below.
    ClearRecords();
    Key(top, VK_F2);
    Pump();
    EXPECT_TRUE(Records(pane, WM_KEYDOWN).empty());
    auto toTop = Records(top, WM_KEYDOWN);
    ASSERT_EQ(toTop.size(), 1u) << "without the focus in it, keys go to the top-level window";
    EXPECT_EQ(toTop[0].wParam, static_cast<WPARAM>(VK_F2));
    // This window is not a child of top, so TearDown would not take it along.
    DestroyWindow(second);
}

TEST_F(WindowInput, QtKeysBecomeVirtualKeyCodes) {
    struct Case {
        int qt;
        int vk;
    };
    // Letters and digits map to their upper-case ASCII codes, and both Enter keys map to the same
    // code, 13.
    const Case cases[] = {
        {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},    {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},    {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},   {Qt::Key_Up, 38},       {Qt::Key_Right, 39},  {Qt::Key_Down, 40},
        {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46},   {Qt::Key_F1, 112},    {Qt::Key_F2, 113},
        {Qt::Key_F12, 123},   {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_A, 'A'},
        {Qt::Key_Z, 'Z'},     {Qt::Key_0, '0'},       {Qt::Key_9, '9'},
    };
    SetFocus(top);
    // Keys are sent to the widget of the top-level window; the focus set above decides which
    // window receives the messages.
    QWidget* frame = platform::qt::FrameOf(top);
    for (const Case& c : cases) {
        ClearRecords();
        SendKey(frame, c.qt, Qt::NoModifier);
        Pump();
        auto down = Records(top, WM_KEYDOWN);
        ASSERT_EQ(down.size(), 1u) << "Qt key " << c.qt;
        EXPECT_EQ(down[0].wParam, static_cast<WPARAM>(c.vk)) << "Qt key " << c.qt;
    }
}

TEST_F(WindowInput, AltCombinationsAreSystemKeys) {
    SetFocus(top);
    SendKey(platform::qt::FrameOf(top), Qt::Key_X, Qt::AltModifier);
    Pump();
    // Alt turns the key into WM_SYSKEYDOWN in place of WM_KEYDOWN, so a procedure that handles
    // only the plain message does not see it.
    EXPECT_TRUE(Records(top, WM_KEYDOWN).empty());
    auto sys = Records(top, WM_SYSKEYDOWN);
    ASSERT_EQ(sys.size(), 1u);
    EXPECT_EQ(sys[0].wParam, static_cast<WPARAM>('X'));
    EXPECT_EQ(Records(top, WM_SYSKEYUP).size(), 1u);
}

// GetKeyState answers for the key message being handled, not for the keyboard now.
TEST_F(WindowInput, KeyStateIsTheModifiersHeldWithTheKeyMessageTaken) {
    SetFocus(top);
    // All three keys are queued before the first is taken, so a state read from the latest event
    // would give the same answer for each of them.
    SendKey(platform::qt::FrameOf(top), Qt::Key_Tab, Qt::ShiftModifier | Qt::ControlModifier);
    SendKey(platform::qt::FrameOf(top), Qt::Key_Tab, Qt::NoModifier);
    SendKey(platform::qt::FrameOf(top), Qt::Key_Backtab, Qt::NoModifier);
    std::vector<std::pair<bool, bool>> held; // Shift, Ctrl, at each key press
    MSG msg;
    // The loop is written out in place of Pump because the state has to be read between taking a
    // message and taking the next one.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_KEYDOWN) {
            // GetKeyState sets the high bit of its 16-bit result while a key is down, which makes
            // the value negative.
            held.emplace_back(GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0);
            EXPECT_EQ(GetKeyState('A'), 0) << "only the modifiers are known";
        }
        DispatchMessageA(&msg);
    }
    // The third press carries no modifiers, yet Backtab itself counts as Shift held, hence {true,
    // false}.
    EXPECT_EQ(held,
              (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}, {true, false}}))
        << "Shift+Tab may come as Backtab alone";
}

TEST_F(WindowInput, TranslateMessageTypesTheCharacterNext) {
    SetFocus(top);
    SendKey(platform::qt::FrameOf(top), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // Both keys are in the queue before the loop starts. A character simply appended to the queue
    // would give A, B, a, b; the test wants each one directly after its key.
    SendKey(platform::qt::FrameOf(top), Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    MSG msg;
    std::vector<std::pair<UINT, WPARAM>> seen;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_KEYDOWN || msg.message == WM_CHAR)
            seen.emplace_back(msg.message, msg.wParam);
        // This has to come before the next PeekMessageA, since it is what makes the WM_CHAR for
        // the key just taken.
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    using P = std::pair<UINT, WPARAM>;
    EXPECT_EQ(seen, (std::vector<P>{
                        {WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'}, {WM_KEYDOWN, 'B'}, {WM_CHAR, 'b'}}));
}

TEST_F(WindowInput, TypedTextArrivesAsKeysAndCharacters) {
    SetFocus(top);
    Pump();
    // Leaves out whatever setting the focus has caused.
    ClearRecords();
    TypeText("Ab\n");
    Pump();
    std::vector<WPARAM> keys, chars;
    for (const Record& r : Records(top, WM_KEYDOWN))
        keys.push_back(r.wParam);
    for (const Record& r : Records(top, WM_CHAR))
        chars.push_back(r.wParam);
    // Key codes have no case, so 'b' is pressed as 'B' and only WM_CHAR tells them apart. The
    // newline is typed as the Enter key and arrives as '\r', not '\n'.
    EXPECT_EQ(keys, (std::vector<WPARAM>{'A', 'B', VK_RETURN}));
    EXPECT_EQ(chars, (std::vector<WPARAM>{'A', 'b', '\r'}));
}

TEST_F(WindowInput, ScrollBarClicksBecomeRequestsAndTheThumbStaysPut) {
    HWND list = NewChild(top, 230, 0, 150, 200, WS_BORDER | WS_VSCROLL);
    SetScrollRange(list, SB_VERT, 0, 100, FALSE);
    // From the middle of the range, a step or a page in either direction would show as a changed
    // position.
    SetScrollPos(list, SB_VERT, 50, TRUE);
    Pump();
    ClearRecords();
    using P = std::pair<int, int>;
    struct Case {
        int part;
        int request;
    };
    for (Case c : {Case{SB_LINEUP, SB_LINEUP}, Case{SB_LINEDOWN, SB_LINEDOWN},
                   Case{SB_PAGEUP, SB_PAGEUP}, Case{SB_PAGEDOWN, SB_PAGEDOWN}}) {
        ClearRecords();
        ClickScrollBar(list, c.part);
        Pump();
        // Each click gives its request and then SB_ENDSCROLL, both with position 0; only thumb
        // requests carry a position.
        EXPECT_EQ(ScrollRequests(list), (std::vector<P>{{c.request, 0}, {SB_ENDSCROLL, 0}}))
            << "part " << c.part;
        // The bar only asks. The position changes when the program calls SetScrollPos, which
        // nothing does here, so 50 has to remain.
        EXPECT_EQ(platform::qt::ScrollBarOf(list, SB_VERT)->sliderPosition(), 50)
            << "the bar moved by itself";
        EXPECT_EQ(GetScrollPos(list, SB_VERT), 50);
    }
    // Each case cleared the records at its start, so these are the messages of the last one, page
    // down.
    for (const Record& r : Records(list, WM_VSCROLL))
        EXPECT_EQ(r.lParam, 0) << "a window's own bar sends lParam 0";
}

TEST_F(WindowInput, DraggingTheThumbTracksItsPosition) {
    HWND list = NewChild(top, 230, 0, 150, 200, WS_BORDER | WS_VSCROLL);
    SetScrollRange(list, SB_VERT, 0, 100, FALSE);
    Pump();
    ClearRecords();
    DragScrollThumb(list, 60);
    Pump();
    auto requests = ScrollRequests(list);
    // The shortest valid sequence is one SB_THUMBTRACK, one SB_THUMBPOSITION and SB_ENDSCROLL. A
    // longer drag adds more tracking in front.
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests.front().first, SB_THUMBTRACK);
    EXPECT_GT(requests.front().second, 0);
    // Counting from the end skips the unknown number of tracking steps: with five requests this is
    // index 2, the last position before the thumb is let go. SB_THUMBPOSITION must repeat it.
    int tracked = requests[requests.size() - 3].second;
    EXPECT_GT(tracked, 20) << "the thumb was dragged a third of the way";
    EXPECT_EQ(requests[requests.size() - 2], std::make_pair(SB_THUMBPOSITION, tracked));
    EXPECT_EQ(requests.back().first, SB_ENDSCROLL);
}

TEST_F(WindowInput, DisabledWindowGetsNoMouseInput) {
    EnableWindow(pane, FALSE);
    EXPECT_FALSE(IsWindowEnabled(pane));
    Click(pane, 10, 10);
    Pump();
    EXPECT_TRUE(ButtonMessages(pane).empty());
    // EnableWindow returns whether the window was disabled before the call, not whether the call
    // succeeded.
    EXPECT_TRUE(EnableWindow(pane, TRUE)) << "it was disabled before";
    Click(pane, 10, 10);
    Pump();
    // One press and one release: the click made while the pane was disabled is lost, not delivered
    // late.
    EXPECT_EQ(ButtonMessages(pane).size(), 2u);
}
