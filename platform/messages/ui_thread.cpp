// The interface thread: which thread it is, the calls handed over to it, and modal loops.
#include "platform/messages/ui_thread_internal.h"

#include "platform/messages/message_loop_internal.h"
#include "platform/messages/window_object.h"
#include "platform/window_backend.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Stored with release order after interfaceThread is written, so a thread that loads true with
// acquire order can read interfaceThread without a lock.
std::atomic<bool> bound{false};
std::thread::id interfaceThread;
std::once_flag bindOnce;

// Lives on the stack of the waiting worker, which stays in RunOnInterfaceThread until done is
// true, so pointers to it hold only until then.
struct Call {
    const std::function<void()>* fn;
    bool done = false;
    std::exception_ptr error;
};

struct Calls {
    // Guards the queue and also done and error of each queued Call.
    std::mutex lock;
    std::condition_variable finished;
    std::deque<Call*> waiting;
};

Calls& TheCalls() {
    static Calls c;
    return c;
}

// The modal windows of the running modal loops, innermost last.
std::vector<HWND> modalWindows;

class ModalScope {
  public:
    explicit ModalScope(HWND hwnd) { modalWindows.push_back(hwnd); }
    ~ModalScope() { modalWindows.pop_back(); }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

} // namespace

void BindInterfaceThread() {
    std::call_once(bindOnce, [] {
        interfaceThread = std::this_thread::get_id();
        bound.store(true, std::memory_order_release);
        backend::Start();
    });
}

bool OnInterfaceThread() {
    return bound.load(std::memory_order_acquire) && std::this_thread::get_id() == interfaceThread;
}

void RunOnInterfaceThread(const std::function<void()>& fn) {
    if (!bound.load(std::memory_order_acquire))
        BindInterfaceThread();
    // Queueing here would hang: this thread would wait for a call that only it can serve.
    if (OnInterfaceThread()) {
        fn();
        return;
    }
    Calls& c = TheCalls();
    Call call{&fn, false, nullptr};
    std::unique_lock<std::mutex> g(c.lock);
    c.waiting.push_back(&call);
    backend::Wake();
    c.finished.wait(g, [&] { return call.done; });
    if (call.error)
        std::rethrow_exception(call.error);
}

void ServeInterfaceCalls() {
    if (!OnInterfaceThread())
        return;
    Calls& c = TheCalls();
    for (;;) {
        Call* call;
        {
            std::lock_guard<std::mutex> g(c.lock);
            if (c.waiting.empty())
                return;
            call = c.waiting.front();
            c.waiting.pop_front();
        }
        // The lock is off while fn runs, so other workers can queue calls meanwhile. An exception
        // is kept and thrown again in the worker.
        std::exception_ptr error;
        try {
            (*call->fn)();
        } catch (...) {
            error = std::current_exception();
        }
        // Once this lock is released the worker may return and its Call is gone, so nothing
        // touches call afterwards. All workers are woken because they share one condition
        // variable, and each checks its own done.
        std::lock_guard<std::mutex> g(c.lock);
        call->error = error;
        call->done = true;
        c.finished.notify_all();
    }
}

void RunModalLoop(HWND modalWindow, const std::function<bool()>& done) {
    BindInterfaceThread();
    ModalScope scope(modalWindow);
    while (!done()) {
        auto m = WaitForMessage({}, done);
        if (!m)
            return;
        // Posted again with its exit code so that an enclosing loop ends too.
        if (m->msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(m->msg.wParam));
            return;
        }
        TranslateMessage(&m->msg);
        DispatchMessageA(&m->msg);
    }
}

bool InputAllowed(HWND hwnd) {
    if (modalWindows.empty())
        return true;
    HWND modal = modalWindows.back();
    // A loop run with a null window refuses input to every window.
    return modal && IsWithin(hwnd, modal);
}

} // namespace platform
