// Writing a whole text to a descriptor.
#pragma once

#include <string>

namespace platform {

// Writes every byte of text to fd, again after an interruption; false on an error or a
// write that makes no progress.
bool WriteAll(int fd, const std::string& text);

} // namespace platform
