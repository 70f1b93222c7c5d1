// The interface thread: the thread that runs the message loop. Work that must run there
// (a message box asked for by a worker) is handed over and served by every loop and every
// wait of the interface thread, so the two threads never deadlock.
#pragma once

#include "platform/interface_thread.h"
#include "platform/win_types.h"

#include <functional>

namespace platform {

// Runs fn on the interface thread and returns when it has run. On the interface thread it
// runs at once.
void RunOnInterfaceThread(const std::function<void()>& fn);

// Runs what workers have handed over; called by the loops and by interface-thread waits.
void ServeInterfaceCalls();

// A nested message loop that dispatches until done() is true or the quit message arrives
// (which is then re-posted). Input to every top-level window other than modalWindow (and
// its children) is refused while it runs.
void RunModalLoop(HWND modalWindow, const std::function<bool()>& done);

} // namespace platform
