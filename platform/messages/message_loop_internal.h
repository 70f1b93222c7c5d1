// The loop's building blocks shared by GetMessageA, PeekMessageA and the modal loop.
#pragma once

#include "platform/messages/message_queue.h"

#include <functional>

namespace platform {

// Waits for the next message in order and removes it, serving handed-over calls and Qt
// events meanwhile. Returns nothing as soon as stop (may be null) is true at a wake-up.
std::optional<TakenMessage> WaitForMessage(const MessageFilter& filter,
                                           const std::function<bool()>& stop);

// Calls hwnd's window procedure on this thread; 0 for an invalid handle.
LRESULT CallProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace platform
