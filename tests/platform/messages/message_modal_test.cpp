// Nested modal loops: what they let through, calls handed over by workers, quitting and
// exceptions.
#include "platform/messages/ui_thread.h"
#include "tests/driver/driver.h"
#include "tests/driver/recording_window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

using namespace testdrv;

namespace {

// The dialog plays the modal window and main the rest of the program. The button is a child of the
// dialog, so its input counts as the dialog's own.
class MessageModal : public ::testing::Test {
  protected:
    void SetUp() override {
        main = NewTopLevel(300, 200);
        dialog = NewTopLevel(100, 80);
        button = NewChild(dialog, 10, 10, 40, 20);
        // Creating the windows may already have recorded messages; the counts in the tests must
        // start from zero.
        ClearRecords();
    }
    void TearDown() override {
        // The handlers capture locals of the test body by reference, and those are gone by now, so
        // the handler goes before DestroyWindow can send anything more.
        SetHandler(nullptr);
        DestroyWindow(dialog);
        DestroyWindow(main);
    }
    HWND main = nullptr;
    HWND dialog = nullptr;
    HWND button = nullptr;
};

} // namespace

TEST_F(MessageModal, WorkerCallsAreServedWhileTheModalLoopRuns) {
    std::thread::id ranOn;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        platform::RunOnInterfaceThread([&] {
            ranOn = std::this_thread::get_id();
            done = true;
        });
    });
    // The handed-over call sets the flag this condition reads, so the loop ends only if it serves
    // the worker. Otherwise the test hangs instead of failing.
    platform::RunModalLoop(dialog, [&] { return done.load(); });
    worker.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(MessageModal, InputOutsideTheModalWindowIsDroppedButTheRestGoesOn) {
    bool done = false;
    SetHandler([&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // The input is made from inside a dispatched message, so the modal loop is certainly
        // running. WM_APP + 2 is posted last and ends the loop after the earlier posts have been
        // taken.
        if (h == dialog && m == WM_APP) {
            Click(main, 10, 10);
            Click(button, 5, 5);
            Key(main, VK_DOWN);
            PostMessageA(main, WM_APP + 1, 0, 0);
            InvalidateRect(main, nullptr, FALSE);
            PostMessageA(dialog, WM_APP + 2, 0, 0);
        }
        if (h == dialog && m == WM_APP + 2)
            done = true;
        return std::nullopt;
    });
    PostMessageA(dialog, WM_APP, 0, 0);
    platform::RunModalLoop(dialog, [&] { return done; });
    // Paints come after posted messages, so the loop may end before main is painted. Pumping also
    // brings out input that was only held back, which would fail the two checks for none.
    Pump();
    EXPECT_TRUE(Records(main, WM_LBUTTONDOWN).empty());
    EXPECT_TRUE(Records(main, WM_KEYDOWN).empty());
    EXPECT_EQ(Records(main, WM_APP + 1).size(), 1u) << "posted messages stopped";
    EXPECT_EQ(Records(main, WM_PAINT).size(), 1u) << "paints stopped";
    EXPECT_EQ(Records(button, WM_LBUTTONDOWN).size(), 1u) << "the modal window lost its input";

    ClearRecords();
    Click(main, 10, 10);
    Pump();
    EXPECT_EQ(Records(main, WM_LBUTTONDOWN).size(), 1u) << "input stayed refused after the loop";
}

TEST_F(MessageModal, QuitInANestedLoopEndsItAndReachesTheOuterLoop) {
    SetHandler([&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == dialog && m == WM_APP)
            PostQuitMessage(7);
        return std::nullopt;
    });
    PostMessageA(dialog, WM_APP, 0, 0);
    // The condition never holds, so only the quit can end this loop.
    platform::RunModalLoop(dialog, [] { return false; });
    MSG msg;
    // GetMessageA returns FALSE for WM_QUIT. The nested loop has to pass the quit on with its exit
    // code, 7, or this call would wait.
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(MessageModal, AnExceptionFromAProcedureUnwindsTheLoopAndRestoresInput) {
    SetHandler([&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == dialog && m == WM_APP)
            throw std::runtime_error("decode failed");
        return std::nullopt;
    });
    PostMessageA(dialog, WM_APP, 0, 0);
    EXPECT_THROW(platform::RunModalLoop(dialog, [] { return false; }), std::runtime_error);
    SetHandler(nullptr);
    // A click on main arrives only if unwinding lifted the refusal of input outside the dialog.
    Click(main, 10, 10);
    Pump();
    EXPECT_EQ(Records(main, WM_LBUTTONDOWN).size(), 1u);
}

TEST_F(MessageModal, AWorkersCallThatThrowsRethrowsInTheWorker) {
    std::atomic<bool> caught{false};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        // An exception leaving a thread function ends the process, so it is caught here.
        try {
            platform::RunOnInterfaceThread([] { throw std::runtime_error("no"); });
        } catch (const std::runtime_error&) {
            caught = true;
        }
        done = true;
        // The flag is set first, then this empty message wakes GetMessageA, so the loop below
        // looks at the flag again instead of sleeping on.
        PostMessageA(main, WM_NULL, 0, 0);
    });
    MSG msg;
    while (!done && GetMessageA(&msg, nullptr, 0, 0))
        DispatchMessageA(&msg);
    worker.join();
    EXPECT_TRUE(caught);
}
