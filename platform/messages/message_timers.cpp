// Window timers: at most one WM_TIMER per timer is ever waiting, because the message is made
// when the queue is read, not when the timer expires.
#include "platform/messages/message_queue.h"

#include "platform/messages/ui_thread_internal.h"
#include "platform/messages/window_object.h"
#include "platform/window_backend.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform {
namespace {

// hwnd and id together identify a timer; due is on the steady clock, so changing the system time
// doesn't move it.
struct Timer {
    HWND hwnd;
    UINT_PTR id;
    Clock::duration period;
    Clock::time_point due;
};

struct Timers {
    std::mutex lock;
    std::vector<Timer> list;
};

Timers& TheTimers() {
    static Timers t;
    return t;
}

} // namespace

bool StartTimer(HWND hwnd, UINT_PTR id, UINT milliseconds) {
    // With a period of 0 the timer would be due at every read.
    Clock::duration period = std::chrono::milliseconds(std::max<UINT>(milliseconds, 1));
    Timers& t = TheTimers();
    {
        std::lock_guard<std::mutex> g(t.lock);
        auto it = std::find_if(t.list.begin(), t.list.end(),
                               [&](const Timer& x) { return x.hwnd == hwnd && x.id == id; });
        // Starting a timer that already runs replaces its period and counts anew from now.
        Timer timer{hwnd, id, period, Clock::now() + period};
        if (it != t.list.end())
            *it = timer;
        else
            t.list.push_back(timer);
    }
    // A sleeping loop chose its timeout from the earlier timers and must work it out again.
    if (!OnInterfaceThread())
        backend::Wake();
    return true;
}

bool StopTimer(HWND hwnd, UINT_PTR id) {
    Timers& t = TheTimers();
    std::lock_guard<std::mutex> g(t.lock);
    auto it = std::find_if(t.list.begin(), t.list.end(),
                           [&](const Timer& x) { return x.hwnd == hwnd && x.id == id; });
    if (it == t.list.end())
        return false;
    t.list.erase(it);
    return true;
}

void StopTimersOf(HWND hwnd) {
    Timers& t = TheTimers();
    std::lock_guard<std::mutex> g(t.lock);
    std::erase_if(t.list, [&](const Timer& x) { return x.hwnd == hwnd; });
}

std::optional<MSG> TakeDueTimer(const MessageFilter& filter, bool remove) {
    Timers& t = TheTimers();
    std::lock_guard<std::mutex> g(t.lock);
    Clock::time_point now = Clock::now();
    // The timer overdue the longest goes first, so a short period can't starve the others.
    Timer* first = nullptr;
    for (Timer& x : t.list)
        if (x.due <= now && filter.Accepts(x.hwnd, WM_TIMER) && (!first || x.due < first->due))
            first = &x;
    if (!first)
        return std::nullopt;
    MSG msg{first->hwnd, WM_TIMER, first->id, 0, MessageTime(), {0, 0}};
    if (remove) {
        // Counting from the old due time keeps the pace despite late reads: with period 100 and
        // due 1000, a read at 1030 gives 1100. A read at 1250 finds 1100 already past and gives
        // 1350, so missed ticks are skipped rather than delivered in a burst.
        first->due += first->period;
        if (first->due <= now)
            first->due = now + first->period;
    }
    return msg;
}

int MillisecondsToNextTimer() {
    Timers& t = TheTimers();
    std::lock_guard<std::mutex> g(t.lock);
    if (t.list.empty())
        return -1;
    Clock::time_point next = t.list.front().due;
    for (const Timer& x : t.list)
        next = std::min(next, x.due);
    // Rounding up turns 0.4 ms into 1; rounding down would give 0 and keep the loop spinning until
    // the timer is due. The clamp turns an overdue wait into 0, as a negative result would read as
    // no timers, and keeps long waits within int.
    auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(wait, 0, 1 << 30));
}

} // namespace platform
