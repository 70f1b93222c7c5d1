/*
 * The first tests start RunJob on a Job held on the test's stack. The routine polls release until
 * the test sets it, so the test can inspect the handle while the thread is certain to be running.
 * The others cover refused arguments, unknown handles, a wait on the process pseudo handle, and
 * the processor count while the affinity mask is narrowed to one processor.
 */
#include "platform/win_system.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

// Touched by the test and its thread at once, hence the atomics. It must outlive the routine, so a
// test waits for the end before the Job leaves scope.
struct Job {
    std::atomic<bool> release{false};
    std::atomic<DWORD> seenId{0};
    std::promise<void> finished;
};

DWORD WINAPI RunJob(LPVOID param) {
    auto* job = static_cast<Job*>(param);
    job->seenId = GetCurrentThreadId();
    while (!job->release)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    job->finished.set_value();
    return 0;
}

TEST(SystemThreads, ThreadHandleIsSignalledOnceTheRoutineReturns) {
    Job job;
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, RunJob, &job, 0, &id);
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(id, 0u);
    EXPECT_NE(id, GetCurrentThreadId());

    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
    // The zero wait above only polls; this one also lets a real timeout run out.
    EXPECT_EQ(WaitForSingleObject(thread, 30), WAIT_TIMEOUT);

    job.release = true;
    ASSERT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0) << "an ended thread stays signalled";
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(job.seenId.load(), id) << "the routine sees the id CreateThread reported";

    EXPECT_TRUE(CloseHandle(thread));
    // The first close gave the handle up, so a second close and a later wait must both fail.
    EXPECT_FALSE(CloseHandle(thread));
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_FAILED);
}

TEST(SystemThreads, ClosingTheHandleLeavesTheThreadRunning) {
    Job job;
    HANDLE thread = CreateThread(nullptr, 0, RunJob, &job, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    ASSERT_TRUE(CloseHandle(thread));
    // Released only after the close, so the thread is still running when its handle goes. The
    // promise is then the way left to see it finish.
    job.release = true;
    EXPECT_EQ(job.finished.get_future().wait_for(std::chrono::seconds(5)),
              std::future_status::ready);
}

TEST(SystemThreads, RefusedArgumentsAndForeignHandlesFail) {
    Job job;
    EXPECT_EQ(CreateThread(nullptr, 0, nullptr, &job, 0, nullptr), nullptr);
    EXPECT_EQ(CreateThread(nullptr, 0, RunJob, &job, 4, nullptr), nullptr) << "flags";

    for (HANDLE foreign : {HANDLE{nullptr}, reinterpret_cast<HANDLE>(std::uintptr_t{0x1234})}) {
        EXPECT_EQ(WaitForSingleObject(foreign, 0), WAIT_FAILED);
        EXPECT_FALSE(CloseHandle(foreign));
    }
}

TEST(SystemThreads, TheProcessHandleIsNeverSignalled) {
    // A watcher whose notification could not be opened waits on INVALID_HANDLE_VALUE and must
    // keep its pace instead of spinning.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitForSingleObject(INVALID_HANDLE_VALUE, 50), WAIT_TIMEOUT);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_EQ(WaitForSingleObject(INVALID_HANDLE_VALUE, INFINITE), WAIT_FAILED)
        << "a wait that could never end is refused";
}

} // namespace

namespace {

// taskset and containers narrow the processors a process may run on below the machine's.
TEST(SystemThreads, TheActiveProcessorsAreThoseTheProcessMayRunOn) {
    cpu_set_t saved;
    ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
    if (CPU_COUNT(&saved) < 2)
        GTEST_SKIP() << "one processor only";
    EXPECT_EQ(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS), static_cast<DWORD>(CPU_COUNT(&saved)));
    cpu_set_t one;
    CPU_ZERO(&one);
    // Takes the lowest processor from the saved mask, because a processor outside it might be
    // refused.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &saved)) {
            CPU_SET(cpu, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS), 1u);
    // Puts the mask back, or later tests on this thread would stay on one processor.
    sched_setaffinity(0, sizeof saved, &saved);
}

} // namespace
