/*
 * Checks directory change notifications against real file changes in a sandbox. A test opens a
 * watch on a drive path, changes the tree through host calls, and waits on the handle to see
 * whether it was signalled. A signalled watch stays so until it is re-armed, and closing it ends
 * any wait and makes the handle invalid. Waits have time limits, and calls that might block run on
 * detached threads, so a failure shows up as a failed check and not as a hang.
 */
#include "platform/win_system.h"
#include "tests/driver/sandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 27 is 1 + 2 + 8 + 16. The bit left out, 4, is the one that WhatCannotBeWatchedFails expects to
// be refused on its own.
constexpr DWORD kFilter = 27; // file names, directory names, sizes, last-write times
// Upper limit in milliseconds for a signal that should come. The wait ends as soon as it does, so
// a generous value costs a passing test nothing.
constexpr DWORD kSignalBound = 5000;
// Milliseconds to wait where no signal is expected. This time is spent in full on each such check,
// so it is kept short.
constexpr DWORD kQuietWait = 100;

// A failed assertion returns from this helper only; the caller carries on, with the failure
// recorded.
void MakeDirectory(const std::string& path) {
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0) << path;
}

// Append mode keeps existing content and creates a missing file. Closing flushes the text, so the
// change has reached the file system by the time this returns.
void AppendTo(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "ab");
    ASSERT_NE(file, nullptr) << path;
    std::fputs("more", file);
    std::fclose(file);
}

// Each test watches c:\watched, which holds old.jpg, sub\inner.jpg and sub\deeper\, and a
// symbolic link "outside" to a directory beside it.
class NotifyChange : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdir makes one level at a time, so parents come before children.
        MakeDirectory(Watched());
        MakeDirectory(Watched() + "/sub");
        MakeDirectory(Watched() + "/sub/deeper");
        MakeDirectory(Outside());
        testdrv::Sandbox::WriteFile(Watched() + "/old.jpg", "jpeg");
        testdrv::Sandbox::WriteFile(Watched() + "/sub/inner.jpg", "jpeg");
        ASSERT_EQ(symlink(Outside().c_str(), (Watched() + "/outside").c_str()), 0);
    }

    std::string Watched() const { return box_.Home() + "/watched"; }
    // Lies outside the watched directory and is reached from it only through the link, so a change
    // here shows whether the watch follows links.
    std::string Outside() const { return box_.Root() + "/elsewhere"; }

    testdrv::Sandbox box_;
};

TEST_F(NotifyChange, SignalsExactlyTheChangesTheFilterNames) {
    // The change is a plain function pointer, so the lambdas cannot capture anything and receive
    // both host paths as arguments.
    struct Case {
        const char* what;
        BOOL subtree;
        DWORD filter;
        void (*change)(const std::string& watched, const std::string& outside);
        bool signals;
    };
    using S = const std::string&;
    const Case cases[] = {
        {"file created in the directory", TRUE, kFilter,
         [](S w, S) { testdrv::Sandbox::WriteFile(w + "/new.jpg", "x"); }, true},
        {"file created two levels down", TRUE, kFilter,
         [](S w, S) { testdrv::Sandbox::WriteFile(w + "/sub/deeper/new.jpg", "x"); }, true},
        {"file created in a subdirectory, subtree off", FALSE, kFilter,
         [](S w, S) { testdrv::Sandbox::WriteFile(w + "/sub/new.jpg", "x"); }, false},
        {"file renamed, file names", TRUE, FILE_NOTIFY_CHANGE_FILE_NAME,
         [](S w, S) { rename((w + "/old.jpg").c_str(), (w + "/renamed.jpg").c_str()); }, true},
        {"file deleted in a subdirectory, file names", TRUE, FILE_NOTIFY_CHANGE_FILE_NAME,
         [](S w, S) { unlink((w + "/sub/inner.jpg").c_str()); }, true},
        {"directory made, file names only", TRUE, FILE_NOTIFY_CHANGE_FILE_NAME,
         [](S w, S) { mkdir((w + "/made").c_str(), 0700); }, false},
        {"directory made, directory names", TRUE, FILE_NOTIFY_CHANGE_DIR_NAME,
         [](S w, S) { mkdir((w + "/made").c_str(), 0700); }, true},
        {"file created, directory names only", TRUE, FILE_NOTIFY_CHANGE_DIR_NAME,
         [](S w, S) { testdrv::Sandbox::WriteFile(w + "/new.jpg", "x"); }, false},
        {"file grows, sizes", TRUE, FILE_NOTIFY_CHANGE_SIZE,
         [](S w, S) { AppendTo(w + "/sub/inner.jpg"); }, true},
        {"file grows, directory names only", TRUE, FILE_NOTIFY_CHANGE_DIR_NAME,
         [](S w, S) { AppendTo(w + "/old.jpg"); }, false},
        {"write time set, last-write times", TRUE, FILE_NOTIFY_CHANGE_LAST_WRITE,
         [](S w, S) { utimensat(AT_FDCWD, (w + "/old.jpg").c_str(), nullptr, 0); }, true},
        {"file created behind a symbolic link", TRUE, kFilter,
         [](S, S o) { testdrv::Sandbox::WriteFile(o + "/new.jpg", "x"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HANDLE watch = FindFirstChangeNotificationA("c:\\watched", c.subtree, c.filter);
        ASSERT_NE(watch, INVALID_HANDLE_VALUE);
        // A zero timeout polls the state: opening a watch must not signal it, even though the
        // directory already has content.
        EXPECT_EQ(WaitForSingleObject(watch, 0), WAIT_TIMEOUT) << "nothing has changed yet";
        c.change(Watched(), Outside());
        // The wait returns at the first signal, or runs its full 100 ms when silence is the
        // expected outcome.
        EXPECT_EQ(WaitForSingleObject(watch, c.signals ? kSignalBound : kQuietWait),
                  c.signals ? WAIT_OBJECT_0 : WAIT_TIMEOUT);
        // The watch is closed before the clean-up below, whose own changes would otherwise signal
        // it. The next case opens a fresh one.
        EXPECT_TRUE(FindCloseChangeNotification(watch));
        // Undo what the case made, so every case starts from the same tree.
        rename((Watched() + "/renamed.jpg").c_str(), (Watched() + "/old.jpg").c_str());
        // Results are ignored, because a case makes at most one of these names and the other calls
        // find nothing to remove.
        unlink((Watched() + "/new.jpg").c_str());
        unlink((Watched() + "/sub/new.jpg").c_str());
        unlink((Watched() + "/sub/deeper/new.jpg").c_str());
        unlink((Outside() + "/new.jpg").c_str());
        rmdir((Watched() + "/made").c_str());
    }
}

TEST_F(NotifyChange, StaysSignalledUntilRearmedAndKeepsLaterChanges) {
    HANDLE watch = FindFirstChangeNotificationA("C:\\WATCHED", TRUE, kFilter);
    ASSERT_NE(watch, INVALID_HANDLE_VALUE) << "the path resolves ignoring case";
    // Waiting does not reset the signal, so a second wait with a zero timeout must succeed as
    // well. Only the re-arm clears it.
    testdrv::Sandbox::WriteFile(Watched() + "/first.jpg", "x");
    ASSERT_EQ(WaitForSingleObject(watch, kSignalBound), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(watch, 0), WAIT_OBJECT_0) << "still signalled";

    // A change between the wait and the re-arm (the rescan's time) is not lost.
    testdrv::Sandbox::WriteFile(Watched() + "/second.jpg", "x");
    // second.jpg was written while the watch was still signalled. The re-arm has to find that
    // change pending and signal again, or a caller that was rescanning would miss the file.
    ASSERT_TRUE(FindNextChangeNotification(watch));
    EXPECT_EQ(WaitForSingleObject(watch, kSignalBound), WAIT_OBJECT_0);

    // Both changes have been reported by now, so this re-arm leaves the watch unsignalled.
    ASSERT_TRUE(FindNextChangeNotification(watch));
    EXPECT_EQ(WaitForSingleObject(watch, kQuietWait), WAIT_TIMEOUT) << "nothing new";
    EXPECT_TRUE(FindCloseChangeNotification(watch));
}

TEST_F(NotifyChange, FollowsDirectoriesMadeAndMovedAfterOpening) {
    HANDLE watch = FindFirstChangeNotificationA("c:\\watched", TRUE, kFilter);
    ASSERT_NE(watch, INVALID_HANDLE_VALUE);
    // The second directory follows at once, possibly before the first is being watched itself. The
    // file written later sits inside the inner one, so it is noticed only if both levels were
    // picked up.
    MakeDirectory(Watched() + "/made");
    MakeDirectory(Watched() + "/made/inner");
    ASSERT_EQ(WaitForSingleObject(watch, kSignalBound), WAIT_OBJECT_0);
    ASSERT_TRUE(FindNextChangeNotification(watch));
    testdrv::Sandbox::WriteFile(Watched() + "/made/inner/new.jpg", "x");
    EXPECT_EQ(WaitForSingleObject(watch, kSignalBound), WAIT_OBJECT_0)
        << "a directory made later is watched too";

    // A subdirectory moved out of the tree is no longer watched.
    const std::string moved = box_.Root() + "/moved-out";
    // Moving sub away is itself a change in the watched directory, so it must signal once. That
    // signal is consumed by the re-arm before silence is tested.
    ASSERT_EQ(rename((Watched() + "/sub").c_str(), moved.c_str()), 0);
    ASSERT_EQ(WaitForSingleObject(watch, kSignalBound), WAIT_OBJECT_0);
    ASSERT_TRUE(FindNextChangeNotification(watch));
    // deeper was moved along with sub. A watch still attached to the directory itself, whatever
    // its new path, would signal here.
    testdrv::Sandbox::WriteFile(moved + "/deeper/new.jpg", "x");
    EXPECT_EQ(WaitForSingleObject(watch, kQuietWait), WAIT_TIMEOUT);
    EXPECT_TRUE(FindCloseChangeNotification(watch));
}

TEST_F(NotifyChange, ClosingReleasesAWaiterAndLaterCallsFail) {
    HANDLE watch = FindFirstChangeNotificationA("c:\\watched", TRUE, kFilter);
    ASSERT_NE(watch, INVALID_HANDLE_VALUE);
    // The thread shares ownership of the promise, so it can still store its result if a failed
    // assertion ends the test first. It is detached because joining a waiter that was never
    // released would hang the test.
    auto result = std::make_shared<std::promise<DWORD>>();
    std::future<DWORD> waited = result->get_future();
    std::thread([watch, result] {
        result->set_value(WaitForSingleObject(watch, INFINITE));
    }).detach();
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // let it reach the wait
    ASSERT_TRUE(FindCloseChangeNotification(watch));
    ASSERT_EQ(waited.wait_for(std::chrono::seconds(5)), std::future_status::ready)
        << "the waiter was not released";
    // The released waiter gets a failure, not WAIT_OBJECT_0, so it cannot mistake the closing for
    // a change.
    EXPECT_EQ(waited.get(), WAIT_FAILED);

    // Once closed, the handle is refused by waiting, re-arming and both ways of closing.
    EXPECT_EQ(WaitForSingleObject(watch, 0), WAIT_FAILED);
    EXPECT_FALSE(FindNextChangeNotification(watch));
    EXPECT_FALSE(FindCloseChangeNotification(watch));
    EXPECT_FALSE(CloseHandle(watch));
}

TEST_F(NotifyChange, CloseHandleClosesANotification) {
    HANDLE watch = FindFirstChangeNotificationA("c:\\watched", FALSE, kFilter);
    ASSERT_NE(watch, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(CloseHandle(watch));
    EXPECT_FALSE(FindCloseChangeNotification(watch));
    // Null and INVALID_HANDLE_VALUE, which a failed open returns, must be refused as well.
    for (HANDLE foreign : {HANDLE{nullptr}, INVALID_HANDLE_VALUE}) {
        EXPECT_FALSE(FindNextChangeNotification(foreign));
        EXPECT_FALSE(FindCloseChangeNotification(foreign));
    }
}

TEST_F(NotifyChange, WhatCannotBeWatchedFails) {
    struct Case {
        const char* path;
        DWORD filter;
    };
    const Case cases[] = {
        {"c:\\missing", kFilter}, {"c:\\watched\\old.jpg", kFilter}, // a file
        {"q:\\", kFilter},                                           // a drive that is not mapped
        {"c:\\watched", 0},                                          // no change asked for
        {"c:\\watched", 0x04},                                       // only changes we do not serve
    };
    // Subtree stays on throughout, so each refusal comes from the path or the filter.
    for (const Case& c : cases)
        EXPECT_EQ(FindFirstChangeNotificationA(c.path, TRUE, c.filter), INVALID_HANDLE_VALUE)
            << c.path << " filter " << c.filter;
    // Null is tested apart from the table, whose failure message prints the path.
    EXPECT_EQ(FindFirstChangeNotificationA(nullptr, TRUE, kFilter), INVALID_HANDLE_VALUE);
}

TEST(NotifyHostRoot, WatchingTheHostRootReturnsPromptly) {
    testdrv::Sandbox box;
    // Maps z: to the host's root, so the watch below asks for the entire host file system with its
    // subdirectories.
    setenv("RUVIMO_DRIVES", ("c=" + box.Home() + ";z=/").c_str(), 1);
    auto opened = std::make_shared<std::promise<HANDLE>>();
    std::future<HANDLE> watch = opened->get_future();
    std::thread([opened] {
        opened->set_value(FindFirstChangeNotificationA("z:\\", TRUE, kFilter));
    }).detach();
    // Opening runs on its own thread, so a walk of the whole tree that holds up the call fails
    // this check after five seconds.
    ASSERT_EQ(watch.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    HANDLE root = watch.get();
    ASSERT_NE(root, INVALID_HANDLE_VALUE);
    // Other processes may change files at any moment, so signalled and unsignalled are both
    // accepted; only an invalid handle fails.
    EXPECT_NE(WaitForSingleObject(root, 0), WAIT_FAILED);
    EXPECT_TRUE(FindCloseChangeNotification(root));
}

} // namespace
