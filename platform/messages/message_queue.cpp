#include "platform/messages/message_queue.h"

#include "platform/messages/ui_thread_internal.h"
#include "platform/messages/window_object.h"
#include "platform/window_backend.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

namespace platform {
namespace {

struct Entry {
    MSG msg;
    bool input;
    std::string text;
    unsigned modifiers = 0;
};

struct Queue {
    std::mutex lock;
    std::deque<Entry> posted;
    bool quit = false;
    int quitCode = 0;
    std::vector<HWND> paint; // windows whose update region may be non-empty
};

Queue& TheQueue() {
    static Queue q;
    return q;
}

// WM_CLOSE counts as input so that a window shut out by a modal loop can't be closed from its
// frame either.
bool IsInput(UINT message) {
    return (message >= WM_KEYDOWN && message <= WM_SYSKEYUP) ||
           (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK) || message == WM_CLOSE;
}

MSG MakeMsg(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return MSG{hwnd, message, wParam, lParam, MessageTime(), {0, 0}};
}

// The interface thread can't be asleep in the loop while it runs this, so only other threads need
// to wake it.
void WakeLoop() {
    if (!OnInterfaceThread())
        backend::Wake();
}

bool Coalesce(Queue& q, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only the last entry may absorb a move: with a click queued in between, merging would shift
    // the pointer position the click follows. The merged entry keeps its first time stamp.
    if (message == WM_MOUSEMOVE && !q.posted.empty()) {
        MSG& last = q.posted.back().msg;
        if (last.hwnd == hwnd && last.message == WM_MOUSEMOVE && last.wParam == wParam) {
            last.lParam = lParam;
            return true;
        }
    }
    if (message == WM_SIZE) {
        for (Entry& e : q.posted)
            if (e.msg.hwnd == hwnd && e.msg.message == WM_SIZE && !e.input) {
                e.msg.wParam = wParam;
                e.msg.lParam = lParam;
                return true;
            }
    }
    return false;
}

std::optional<TakenMessage> TakePosted(Queue& q, const MessageFilter& filter, bool remove) {
    for (auto it = q.posted.begin(); it != q.posted.end();) {
        const MSG& m = it->msg;
        if (!filter.Accepts(m.hwnd, m.message)) {
            ++it;
            continue;
        }
        // The filter is tested first, so entries it rejects stay queued, even those of destroyed
        // windows.
        bool stale = m.hwnd && !LookupWindow(m.hwnd);
        if (stale || (it->input && !InputAllowed(m.hwnd))) {
            it = q.posted.erase(it);
            continue;
        }
        // m refers into the deque, so the copy must be made before the erase.
        TakenMessage out{m, it->text, it->modifiers};
        if (remove)
            q.posted.erase(it);
        return out;
    }
    return std::nullopt;
}

std::optional<TakenMessage> TakePaint(Queue& q, const MessageFilter& filter) {
    for (auto it = q.paint.begin(); it != q.paint.end();) {
        auto w = LookupWindow(*it);
        bool pending = false;
        if (w) {
            // paintLock is taken while the queue lock is held; taking them in the opposite order,
            // as by calling NotePaintNeeded under paintLock, could deadlock.
            std::lock_guard<std::mutex> g(w->paintLock);
            pending = w->hasUpdate;
        }
        if (!pending) {
            it = q.paint.erase(it);
            continue;
        }
        // The window stays listed after its WM_PAINT is returned, so the message comes again until
        // hasUpdate is cleared. Hidden windows stay listed too, for when they show.
        if (IsShowing(*w) && filter.Accepts(w->self, WM_PAINT))
            return TakenMessage{MakeMsg(w->self, WM_PAINT, 0, 0), {}};
        ++it;
    }
    return std::nullopt;
}

} // namespace

bool MessageFilter::Accepts(HWND target, UINT message) const {
    if (hwnd && !IsWithin(target, hwnd))
        return false;
    if (min == 0 && max == 0)
        return true;
    return message >= min && message <= max;
}

DWORD MessageTime() {
    // The clock starts at the first call, and the count wraps to 0 after about 49.7 days.
    static const Clock::time_point start = Clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    return static_cast<DWORD>(ms.count());
}

void PostToQueue(const MSG& msg) {
    Queue& q = TheQueue();
    {
        std::lock_guard<std::mutex> g(q.lock);
        // Not marked as input, so a modal loop doesn't drop what the program posts itself.
        q.posted.push_back({msg, false, {}});
    }
    WakeLoop();
}

void PostFromQt(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, std::string text,
                unsigned modifiers) {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> g(q.lock);
    if (!Coalesce(q, hwnd, message, wParam, lParam))
        q.posted.push_back(
            {MakeMsg(hwnd, message, wParam, lParam), IsInput(message), std::move(text), modifiers});
}

void PostNext(const MSG& msg) {
    Queue& q = TheQueue();
    std::lock_guard<std::mutex> g(q.lock);
    q.posted.push_front({msg, false, {}});
}

void PostQuit(int exitCode) {
    Queue& q = TheQueue();
    {
        std::lock_guard<std::mutex> g(q.lock);
        q.quit = true;
        q.quitCode = exitCode;
    }
    WakeLoop();
}

void NotePaintNeeded(HWND hwnd) {
    Queue& q = TheQueue();
    {
        std::lock_guard<std::mutex> g(q.lock);
        if (std::find(q.paint.begin(), q.paint.end(), hwnd) == q.paint.end())
            q.paint.push_back(hwnd);
    }
    WakeLoop();
}

std::optional<TakenMessage> TakeMessage(const MessageFilter& filter, bool remove) {
    Queue& q = TheQueue();
    {
        std::lock_guard<std::mutex> g(q.lock);
        if (auto m = TakePosted(q, filter, remove))
            return m;
        // A filter range without WM_QUIT leaves the flag set for a later read.
        if (q.quit && filter.Accepts(nullptr, WM_QUIT)) {
            TakenMessage out{MakeMsg(nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0), {}};
            if (remove)
                q.quit = false;
            return out;
        }
        if (auto m = TakePaint(q, filter))
            return m;
    }
    // The queue lock is released by now; the timers have their own.
    if (auto t = TakeDueTimer(filter, remove))
        return TakenMessage{*t, {}};
    return std::nullopt;
}

} // namespace platform
