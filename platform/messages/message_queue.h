// The one message queue of the process: posted messages (input included), the quit flag,
// the windows waiting for WM_PAINT, and the timers. Posting is thread-safe; taking
// messages belongs to the interface thread.
#pragma once

#include "platform/win_window.h"

#include <chrono>
#include <optional>
#include <string>

namespace platform {

using Clock = std::chrono::steady_clock;

struct MessageFilter {
    HWND hwnd = nullptr; // null: every window
    UINT min = 0;        // min == max == 0: every message
    UINT max = 0;

    bool Accepts(HWND target, UINT message) const;
};

// The modifier keys held when a key was pressed or released (GetKeyState).
enum KeyModifier : unsigned { kShiftHeld = 1, kControlHeld = 2, kAltHeld = 4 };

// A message as it left the queue, with the text a key press typed (for TranslateMessage) and
// the modifiers held with a key.
struct TakenMessage {
    MSG msg{};
    std::string text;
    unsigned modifiers = 0;
};

// Appends a posted message and wakes the loop. Thread-safe.
void PostToQueue(const MSG& msg);
// Appends a message from the Qt side. Input (keys, mouse, WM_CLOSE) is dropped when it is
// taken while a modal loop shuts its window out. A mouse move replaces one for the same
// window and buttons still waiting at the end of the queue; a size report replaces the
// window's waiting one. modifiers are the KeyModifier bits of a key message.
void PostFromQt(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, std::string text = {},
                unsigned modifiers = 0);
// Puts msg first in the queue (the characters TranslateMessage makes of a key press).
void PostNext(const MSG& msg);
void PostQuit(int exitCode);

// Notes that hwnd's update region became non-empty. Thread-safe.
void NotePaintNeeded(HWND hwnd);

// The next message in order (posted, quit, paint, timer), or nothing. Input for a window
// that a modal loop shuts out is dropped. Interface thread.
std::optional<TakenMessage> TakeMessage(const MessageFilter& filter, bool remove);

// Milliseconds until the next timer is due (0 when one is due now), or -1 without timers.
int MillisecondsToNextTimer();

// Timers (message_timers.cpp).
bool StartTimer(HWND hwnd, UINT_PTR id, UINT milliseconds);
bool StopTimer(HWND hwnd, UINT_PTR id);
void StopTimersOf(HWND hwnd);
std::optional<MSG> TakeDueTimer(const MessageFilter& filter, bool remove);

// Milliseconds since the process started, the time stamp of messages.
DWORD MessageTime();

} // namespace platform
