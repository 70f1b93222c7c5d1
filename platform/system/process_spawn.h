// Starting helper programs of the desktop.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts the program args[0], found on PATH, with the argument vector args (no shell is
// involved) and does not wait for it. The child gets only the standard descriptors, default
// signal handling and a session of its own; a reaper thread collects its exit status. False
// when it could not be started.
bool SpawnDetached(const std::vector<std::string>& args);

} // namespace platform
