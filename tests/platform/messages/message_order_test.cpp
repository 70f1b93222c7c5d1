// The order in which the loop hands out messages, timers, quitting, and posting from
// other threads.
#include "tests/driver/driver.h"
#include "tests/driver/recording_window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

using namespace testdrv;

namespace {

// Takes and dispatches the next message without waiting; WM_NULL when there is none.
UINT Next(MSG* out = nullptr) {
    MSG msg{};
    // PM_REMOVE takes the message off the queue. A posted WM_NULL could not be told from an empty
    // queue, so tests using this helper should not post one.
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        return WM_NULL;
    // The copy lets a test look at the window and parameters, which the return value leaves out.
    if (out)
        *out = msg;
    DispatchMessageA(&msg);
    return msg.message;
}

// Blocks without taking messages, so timers can run out while nobody collects them.
void Sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class MessageOrder : public ::testing::Test {
  protected:
    void SetUp() override {
        hwnd = NewTopLevel();
        ClearRecords();
    }
    void TearDown() override {
        // A handler may hold references to locals of a finished test, so it is removed before the
        // window is destroyed.
        SetHandler(nullptr);
        DestroyWindow(hwnd);
    }
    HWND hwnd = nullptr;
};

} // namespace

// The timer is started first, the paint asked for next and the messages posted last. That is the
// reverse of the expected order, so plain arrival order cannot pass.
TEST_F(MessageOrder, PostedThenPaintThenTimer) {
    ASSERT_TRUE(SetTimer(hwnd, 1, 1, nullptr));
    // Ten milliseconds let the 1 ms timer run out before the first message is taken.
    Sleep(10);
    InvalidateRect(hwnd, nullptr, FALSE);
    PostMessageA(hwnd, WM_APP, 0, 0);
    PostMessageA(hwnd, WM_APP + 1, 0, 0);
    EXPECT_EQ(Next(), WM_APP);
    EXPECT_EQ(Next(), WM_APP + 1);
    EXPECT_EQ(Next(), WM_PAINT);
    EXPECT_EQ(Next(), WM_TIMER);
    EXPECT_EQ(Next(), WM_NULL);
}

TEST_F(MessageOrder, InputKeepsArrivalOrderAmongPostedMessages) {
    PostMessageA(hwnd, WM_APP, 0, 0);
    // One click gives a button-down and a button-up, and both must land between the two posts.
    Click(hwnd, 10, 10);
    PostMessageA(hwnd, WM_APP + 1, 0, 0);
    Pump();
    std::vector<UINT> seen;
    // Other messages the window received are left out, so the comparison covers only the posts and
    // the click.
    for (UINT m : MessagesOf(hwnd))
        if (m == WM_APP || m == WM_APP + 1 || m == WM_LBUTTONDOWN || m == WM_LBUTTONUP)
            seen.push_back(m);
    EXPECT_EQ(seen, (std::vector<UINT>{WM_APP, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_APP + 1}));
}

TEST_F(MessageOrder, TimerIsCoalescedAndStops) {
    ASSERT_EQ(SetTimer(hwnd, 7, 1, nullptr), 7u);
    // About thirty periods of 1 ms pass with nobody taking messages, yet they must leave a single
    // WM_TIMER.
    Sleep(30);
    MSG msg{};
    EXPECT_EQ(Next(&msg), WM_TIMER);
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_EQ(Next(), WM_NULL) << "thirty expired periods gave more than one WM_TIMER";
    EXPECT_TRUE(KillTimer(hwnd, 7));
    Sleep(10);
    EXPECT_EQ(Next(), WM_NULL);
    // The timer is already gone, so stopping it a second time reports failure.
    EXPECT_FALSE(KillTimer(hwnd, 7));
}

TEST_F(MessageOrder, GetMessageWaitsForTheNextTimer) {
    // Empties the queue so that the wait below is ended by the timer and not by something left
    // from creating the window.
    Pump();
    ASSERT_TRUE(SetTimer(hwnd, 3, 30, nullptr));
    MSG msg{};
    do {
        ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    } while (msg.message != WM_TIMER);
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(MessageOrder, TimerKeepsTickingWhileTheLoopRuns) {
    ASSERT_TRUE(SetTimer(hwnd, 2, 10, nullptr));
    PumpFor(100);
    std::size_t ticks = Records(hwnd, WM_TIMER).size();
    // 100 ms hold ten periods of 10 ms. The upper bound of 11 leaves room for one at the edge, and
    // the low one lets a busy machine pass.
    EXPECT_GE(ticks, 2u);
    EXPECT_LE(ticks, 11u) << "more ticks than periods";
}

TEST_F(MessageOrder, QuitComesAfterPostedMessages) {
    PostMessageA(hwnd, WM_APP, 0, 0);
    PostQuitMessage(3);
    MSG msg{};
    EXPECT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP));
    // The quit is reported by a FALSE return, but the message is still filled in, with the exit
    // code in wParam.
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(MessageOrder, MessagesOfDestroyedWindowAreDropped) {
    HWND other = NewTopLevel();
    PostMessageA(hwnd, WM_APP, 0, 0);
    PostMessageA(other, WM_APP + 1, 0, 0);
    // This discards the WM_APP still waiting for the window, while the message for the other
    // window must survive.
    DestroyWindow(hwnd);
    EXPECT_FALSE(PostMessageA(hwnd, WM_APP, 0, 0));
    MSG msg{};
    EXPECT_EQ(Next(&msg), WM_APP + 1);
    EXPECT_EQ(msg.hwnd, other);
    EXPECT_EQ(Next(), WM_NULL);
}

TEST_F(MessageOrder, GetMessageWakesForAWorkersPost) {
    std::thread worker([this] {
        // The pause makes it likely that the main thread is already blocked in GetMessageA when
        // the post comes, so the test covers waking and not just finding a message.
        Sleep(50);
        PostMessageA(hwnd, WM_APP, 42, 0);
    });
    MSG msg{};
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    worker.join();
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP));
    EXPECT_EQ(msg.wParam, 42u);
}

TEST_F(MessageOrder, PostsFromManyThreadsAllArriveInEachThreadsOrder) {
    constexpr int kThreads = 8;
    constexpr int kPosts = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([this, t] {
            // wParam names the thread and lParam counts its posts, so each thread's sequence can
            // be rebuilt from the mixed stream.
            for (int i = 0; i < kPosts; ++i)
                PostMessageA(hwnd, WM_APP, static_cast<WPARAM>(t), i);
        });
    std::map<WPARAM, std::vector<LPARAM>> got;
    int total = 0;
    MSG msg{};
    // Stops after 8 * 500 = 4000 posts. Other messages are dispatched but not counted, and a lost
    // post would leave the loop waiting.
    while (total < kThreads * kPosts && GetMessageA(&msg, nullptr, 0, 0)) {
        if (msg.message == WM_APP) {
            got[msg.wParam].push_back(msg.lParam);
            ++total;
        }
        DispatchMessageA(&msg);
    }
    for (std::thread& w : workers)
        w.join();
    ASSERT_EQ(got.size(), static_cast<std::size_t>(kThreads));
    for (const auto& [thread, values] : got) {
        ASSERT_EQ(values.size(), static_cast<std::size_t>(kPosts)) << "thread " << thread;
        // Value i at place i rules out lost, doubled and swapped posts within a thread. The order
        // between threads is left open.
        for (int i = 0; i < kPosts; ++i)
            ASSERT_EQ(values[i], i) << "thread " << thread;
    }
}

TEST_F(MessageOrder, SendMessageFromWorkerRunsOnTheInterfaceThread) {
    std::thread::id procThread;
    // Answers WM_APP with 99, which must travel back as the result of the worker's SendMessageA,
    // and notes the thread it ran on.
    SetHandler([&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_APP)
            return std::nullopt;
        procThread = std::this_thread::get_id();
        return 99;
    });
    std::atomic<LRESULT> result{0};
    std::thread worker([&] {
        result = SendMessageA(hwnd, WM_APP, 0, 0);
        // The send returns only once the message has been handled, so this post tells the loop
        // below that the result is in.
        PostMessageA(hwnd, WM_APP + 1, 0, 0);
    });
    MSG msg{};
    // The worker stays blocked in its send until this thread asks for messages, so the join must
    // come after the loop.
    while (GetMessageA(&msg, nullptr, 0, 0) && msg.message != WM_APP + 1)
        DispatchMessageA(&msg);
    worker.join();
    EXPECT_EQ(result.load(), 99);
    EXPECT_EQ(procThread, std::this_thread::get_id());
}
