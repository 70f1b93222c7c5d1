// CreateThread over std::thread: the thread runs detached, and its object records that it has
// ended so that the handle can be waited on after the thread is gone.
#include "platform/messages/ui_thread.h"
#include "platform/system/kernel_handles.h"
#include "platform/win_system.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// How often a waiting thread looks up from a thread wait to serve handed-over calls.
constexpr std::chrono::milliseconds kServeSlice{20};

std::atomic<DWORD> nextThreadId{1};
thread_local DWORD currentThreadId = 0;

DWORD NewThreadId() {
    return nextThreadId.fetch_add(1);
}

// A wait of the interface thread keeps running what workers hand over to it, or a worker
// that waits for the interface thread while it waits for the worker deadlocks.
void ServeInterfaceCallsDuringWait() {
    if (platform::OnInterfaceThread())
        platform::ServeInterfaceCalls();
}

class ThreadObject : public platform::KernelObject {
  public:
    explicit ThreadObject(DWORD id) : id_(id) {}

    DWORD Id() const { return id_; }

    void Finish() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
    }

    DWORD Wait(DWORD timeoutMs) override {
        const bool forever = timeoutMs == INFINITE;
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        std::unique_lock<std::mutex> lock(mutex_);
        while (!done_) {
            Clock::time_point slice = Clock::now() + kServeSlice;
            ended_.wait_until(lock, forever ? slice : std::min(slice, deadline));
            if (done_)
                break;
            if (!forever && Clock::now() >= deadline)
                return WAIT_TIMEOUT;
            lock.unlock();
            ServeInterfaceCallsDuringWait();
            lock.lock();
        }
        return WAIT_OBJECT_0;
    }

  private:
    const DWORD id_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
};

} // namespace

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, std::size_t, LPTHREAD_START_ROUTINE routine,
                    LPVOID param, DWORD flags, DWORD* threadId) {
    if (!routine || flags != 0)
        return nullptr;
    auto object = std::make_shared<ThreadObject>(NewThreadId());
    try {
        std::thread([object, routine, param] {
            currentThreadId = object->Id();
            routine(param);
            object->Finish();
        }).detach();
    } catch (const std::system_error&) {
        return nullptr;
    }
    if (threadId)
        *threadId = object->Id();
    return platform::ToHandle<HANDLE>(platform::ThreadHandles().Add(object));
}

DWORD GetCurrentThreadId() {
    if (currentThreadId == 0)
        currentThreadId = NewThreadId();
    return currentThreadId;
}
