#include "tests/driver/driver.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace testdrv {
namespace {

// A loop that never becomes idle (a window that never validates) is a test failure, not a
// hang.
constexpr int kMessageLimit = 100000;

bool quitSeen = false;
int quitCode = 0;

bool DispatchOne() {
    MSG msg;
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (msg.message == WM_QUIT) {
        quitSeen = true;
        quitCode = static_cast<int>(msg.wParam);
        return true;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    return true;
}

// Runs the Qt events that are waiting, the ones they post included (queued presents post
// repaints). Returns whether any message became ready meanwhile.
bool SettleQt() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    MSG msg;
    return PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
}

} // namespace

void Pump() {
    for (int i = 0; i < kMessageLimit; ++i) {
        if (DispatchOne())
            continue;
        // Settling may post the events that a second settle turns into messages.
        if (!SettleQt() && !SettleQt()) // NOLINT(misc-redundant-expression)
            return;
    }
    ADD_FAILURE() << "the message loop did not become idle";
}

void PumpFor(int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < end);
    Pump();
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        Pump();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool QuitSeen(int* code) {
    if (code)
        *code = quitCode;
    return quitSeen;
}

} // namespace testdrv
