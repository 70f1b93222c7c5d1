// The interface thread: the thread that runs the message loop and owns the windows. Code that
// also runs on worker threads asks which one it is on.
#pragma once

namespace platform {

bool OnInterfaceThread();

} // namespace platform
