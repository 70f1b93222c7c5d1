// Message boxes: answered by the test hook, asked from a worker thread, and shown for real
// with our own loop running behind them.
#include "platform/message_box_hook.h"
#include "platform/messages/ui_thread.h"
#include "tests/driver/driver.h"
#include "tests/driver/message_box_hook.h"
#include "tests/driver/recording_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <thread>

using testdrv::Pump;

namespace {

// Pumps until done() or about five seconds have passed.
bool PumpUntil(const std::function<bool()>& done) {
    // At most 500 rounds of 10 ms. The condition is tested before each round, so one that already
    // holds pumps nothing.
    for (int i = 0; i < 500 && !done(); ++i)
        testdrv::PumpFor(10);
    // Asked once more, so that a condition met during the last round still counts.
    return done();
}

QMessageBox* OpenBox() {
    // A box that was closed but not yet destroyed can still be in the list, hence the test for
    // visibility.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = dynamic_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

void ClickOn(QWidget* widget) {
    // Press and release share one point inside the widget, since a button counts as clicked only
    // when it is released under the pointer.
    QPoint at = widget->rect().center();
    QPointF global = widget->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack.
    QCoreApplication::sendEvent(widget, &press);
    // The left button is the one that changed, but none is held any more, so the state is
    // NoButton.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// A failed ASSERT leaves only this function; the caller goes on.
void ClickButton(QMessageBox::StandardButton which) {
    QMessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr) << "no box is shown";
    ASSERT_NE(box->button(which), nullptr);
    ClickOn(box->button(which));
}

// The release goes to the same widget even if the press has closed it, so the widget must outlive
// the press.
void PressKey(QWidget* to, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &release);
}

TEST(MessageBox, HookAnswersInPlaceOfTheUser) {
    testdrv::MessageBoxScript script;
    script.Answer(IDYES);
    script.Answer(IDNO);
    HWND top = testdrv::NewTopLevel();
    EXPECT_EQ(
        MessageBoxA(top, "Really delete this file?", "ARE YOU SURE?", MB_YESNO | MB_ICONQUESTION),
        IDYES);
    EXPECT_EQ(MessageBoxA(top, "Really delete this file?", "ARE YOU SURE?", MB_YESNO), IDNO);
    // Both scripted answers are used up by now, and the OK box still gives IDOK. A null owner is
    // accepted, unlike the destroyed one below.
    EXPECT_EQ(MessageBoxA(nullptr, "No marked or viewable files?", nullptr, MB_OK), IDOK);
    DestroyWindow(top);
    EXPECT_EQ(MessageBoxA(top, "owner gone", "x", MB_OK), 0) << "an invalid owner fails";

    // Four calls but three boxes: the one with the destroyed owner failed without being shown to
    // the script.
    ASSERT_EQ(script.Shown().size(), 3u);
    EXPECT_EQ(script.Shown()[0].text, "Really delete this file?");
    EXPECT_EQ(script.Shown()[0].caption, "ARE YOU SURE?");
    EXPECT_EQ(script.Shown()[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(script.Shown()[2].caption, "Error") << "the default caption";
}

// A worker asks; the interface thread answers through the hook on its own thread.
class MessageBoxFromWorker : public ::testing::Test {
  protected:
    void SetUp() override {
        // SetUp runs on the same thread as the test body, which does the pumping, so this is the
        // identifier to compare with.
        interface_ = std::this_thread::get_id();
        top_ = testdrv::NewTopLevel();
        // Answers IDYES although the worker asks with MB_OK, so a result of IDYES can only have
        // come from this hook.
        platform::SetMessageBoxHook([this](const std::string&, const std::string&, UINT) {
            askedOn_ = std::this_thread::get_id();
            return IDYES;
        });
    }
    void TearDown() override {
        // The worker uses the window and the hook until it ends, so it is joined before either
        // goes. Destroying a std::thread that is still joinable would also terminate the program.
        if (worker_.joinable())
            worker_.join();
        platform::SetMessageBoxHook({});
        testdrv::SetHandler(nullptr);
        DestroyWindow(top_);
    }

    // The worker posts WM_USER when it has its answer, which wakes a waiting loop.
    void StartWorker() {
        worker_ = std::thread([this] {
            // Stored before the message is posted, so a loop woken by WM_USER finds the answer
            // already there.
            answer_ = MessageBoxA(top_, "Corrupt JPEG data", "JPEG Error", MB_OK);
            PostMessageA(top_, WM_USER, 0, 0);
        });
    }

    std::thread::id interface_;
    std::thread::id askedOn_;
    // Written by the worker while the interface thread polls it, hence atomic. 0 means no answer
    // yet.
    std::atomic<int> answer_{0};
    std::thread worker_;
    HWND top_ = nullptr;
};

TEST_F(MessageBoxFromWorker, IsAnsweredWhileTheInterfaceThreadPumps) {
    StartWorker();
    // The hook has to run on this thread, so waiting for the worker without pumping would leave
    // both stuck.
    EXPECT_TRUE(PumpUntil([this] { return answer_ != 0; }));
    EXPECT_EQ(answer_, IDYES);
    EXPECT_EQ(askedOn_, interface_);
}

TEST_F(MessageBoxFromWorker, IsAnsweredWhileTheInterfaceThreadWaitsInAModalLoop) {
    bool timedOut = false;
    testdrv::SetHandler([&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_TIMER)
            timedOut = true;
        return std::nullopt;
    });
    // If no answer comes within five seconds, WM_TIMER sets timedOut and lets the loop end, so the
    // test fails on the answer and does not hang.
    SetTimer(top_, 1, 5000, nullptr);
    StartWorker();
    platform::RunModalLoop(nullptr, [&] { return answer_ != 0 || timedOut; });
    KillTimer(top_, 1);
    EXPECT_EQ(answer_, IDYES);
    EXPECT_EQ(askedOn_, interface_);
}

// Boxes shown for real: the test acts from inside the box's loop, through messages that loop
// dispatches.
class MessageBoxShown : public ::testing::Test {
  protected:
    void SetUp() override {
        top_ = testdrv::NewTopLevel();
        testdrv::ClearRecords();
    }
    void TearDown() override {
        testdrv::SetHandler(nullptr);
        DestroyWindow(top_);
    }
    // Sets or replaces the action for one message. The handler looks actions up in the shared map,
    // so those set earlier for other messages stay in force.
    void OnMessage(UINT message, std::function<void()> act) {
        actions_[message] = std::move(act);
        testdrv::SetHandler([this](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            auto it = actions_.find(m);
            if (it == actions_.end())
                return std::nullopt;
            it->second();
            return 0;
        });
    }
    // Keeps the order of arrival and any repeats, so comparing the result checks both sequence and
    // count.
    std::vector<UINT> Seen(std::initializer_list<UINT> wanted) {
        std::vector<UINT> out;
        for (UINT m : testdrv::MessagesOf(top_))
            if (std::find(wanted.begin(), wanted.end(), m) != wanted.end())
                out.push_back(m);
        return out;
    }

    HWND top_ = nullptr;
    std::map<UINT, std::function<void()>> actions_;
};

TEST_F(MessageBoxShown, LoopRunsBehindTheBoxUntilAClickAnswers) {
    HWND button = CreateWindowExA(0, "BUTTON", "Slideshow", WS_CHILD | WS_VISIBLE, 0, 0, 60, 18,
                                  top_, nullptr, nullptr, nullptr);
    Pump();
    // Creating and showing the button may have recorded a paint, which Seen would count.
    testdrv::ClearRecords();
    // Aims at a point inside the 60 by 18 button while the box is up. Were the owner still taking
    // input, a WM_COMMAND would follow.
    OnMessage(WM_USER, [&] { testdrv::Click(button, 10, 9); });
    OnMessage(WM_PAINT, [&] {
        PAINTSTRUCT ps;
        // BeginPaint validates the window. Without it WM_PAINT would keep coming and the sequence
        // below would hold more than one.
        BeginPaint(top_, &ps);
        EndPaint(top_, &ps);
        // The box is answered only in response to this message, so it cannot close before the
        // paint has been dispatched.
        PostMessageA(top_, WM_USER + 1, 0, 0);
    });
    OnMessage(WM_USER + 1, [] {
        QMessageBox* box = OpenBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle().toStdString(), "ARE YOU SURE?");
        EXPECT_EQ(box->text().toStdString(), "Really delete this file?");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        ClickButton(QMessageBox::Yes);
    });
    // Both requests are pending before MessageBoxA is called, and that call returns only once the
    // box is answered, so the box's own loop has to dispatch them. The posted message comes first,
    // as a paint waits until the queue has nothing else.
    InvalidateRect(top_, nullptr, FALSE);
    PostMessageA(top_, WM_USER, 0, 0);
    EXPECT_EQ(
        MessageBoxA(top_, "Really delete this file?", "ARE YOU SURE?", MB_YESNO | MB_ICONQUESTION),
        IDYES);
    EXPECT_EQ(Seen({WM_USER, WM_PAINT, WM_USER + 1}),
              (std::vector<UINT>{WM_USER, WM_PAINT, WM_USER + 1}))
        << "a posted message and a paint were dispatched while the box was up";
    // Gives a click still in the queue the chance to arrive before its absence is checked.
    Pump();
    EXPECT_TRUE(Seen({WM_COMMAND}).empty()) << "the owner's button took no click meanwhile";
    EXPECT_EQ(OpenBox(), nullptr);
}

TEST_F(MessageBoxShown, KeysAnswerAsTheButtonsAllow) {
    struct Case {
        UINT type;
        int key;
        int answer;       // what the key answers, 0 when the box stays open
        int clickedAfter; // the button then clicked, for a box that stayed
    };
    // Escape picks Cancel, or OK when that is the only button. A Yes/No box has no button for it
    // and stays open. Return picks the first button.
    const Case cases[] = {
        {MB_OK, Qt::Key_Escape, IDOK, 0},       {MB_OKCANCEL, Qt::Key_Escape, IDCANCEL, 0},
        {MB_OKCANCEL, Qt::Key_Return, IDOK, 0}, {MB_YESNO, Qt::Key_Return, IDYES, 0},
        {MB_YESNO, Qt::Key_Escape, 0, IDNO},
    };
    for (const Case& c : cases) {
        bool stayed = false;
        // Each round replaces the action, so the references to this round's c and stayed are not
        // used in a later one.
        OnMessage(WM_USER, [&] {
            QMessageBox* box = OpenBox();
            ASSERT_NE(box, nullptr);
            PressKey(box, c.key);
            if (!box->isVisible())
                return;
            // Reached only if the key did not answer. Closing is tried as well, and then No is
            // clicked, as MessageBoxA would otherwise not return.
            box->close();
            stayed = box->isVisible();
            ClickButton(QMessageBox::No);
        });
        PostMessageA(top_, WM_USER, 0, 0);
        int answer = MessageBoxA(top_, "question", "caption", c.type);
        // For MB_YESNO with Escape, answer is 0, so IDNO from the click is expected and stayed
        // must be true. For MB_OK with Escape, IDOK is expected and stayed remains false.
        EXPECT_EQ(answer, c.answer ? c.answer : c.clickedAfter) << c.type << " key " << c.key;
        EXPECT_EQ(stayed, c.answer == 0) << c.type << ": neither the key nor closing ends it";
    }
}

TEST_F(MessageBoxShown, WorkersBoxIsShownByTheInterfaceThread) {
    std::atomic<int> answer{0};
    // The worker's box appears at no fixed moment, so a 10 ms timer looks for it; ticks that find
    // no visible box do nothing.
    OnMessage(WM_TIMER, [] {
        QMessageBox* box = OpenBox();
        if (!box)
            return;
        EXPECT_EQ(box->thread(), QThread::currentThread()) << "made by the interface thread";
        ClickButton(QMessageBox::Yes);
    });
    SetTimer(top_, 1, 10, nullptr);
    std::thread worker([&] { answer = MessageBoxA(top_, "Continue?", "x", MB_YESNO); });
    // This thread must keep pumping, because it makes and runs the box the worker waits for.
    // Joining first would block both.
    EXPECT_TRUE(PumpUntil([&] { return answer != 0; }));
    worker.join();
    KillTimer(top_, 1);
    EXPECT_EQ(answer, IDYES);
}

} // namespace
