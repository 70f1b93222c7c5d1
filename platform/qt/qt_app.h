// The one Qt application object of the process.
#pragma once

namespace platform::qt {

// Creates the application object on first use; the calling thread becomes the interface
// thread. Later calls return at once.
void EnsureApplication();

} // namespace platform::qt
