// The interface thread as the window core sees it: binding, modal state, forwarding.
#pragma once

#include "platform/messages/ui_thread.h"
#include "platform/win_types.h"

#include <type_traits>

namespace platform {

// Makes the calling thread the interface thread on first use and starts the Qt side.
void BindInterfaceThread();

// Whether input for hwnd may be delivered now: no modal loop runs, or hwnd lies inside the
// innermost modal window.
bool InputAllowed(HWND hwnd);

// Runs fn on the interface thread and returns its result; calls from other threads are
// handed over and wait, as the platform does for a window of another thread.
template <typename F> auto OnInterface(F&& fn) -> decltype(fn()) {
    if (OnInterfaceThread())
        return fn();
    if constexpr (std::is_void_v<decltype(fn())>) {
        RunOnInterfaceThread(fn);
    } else {
        decltype(fn()) result{};
        RunOnInterfaceThread([&] { result = fn(); });
        return result;
    }
}

} // namespace platform
