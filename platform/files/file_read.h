// Reading a whole host file whose size is bounded.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

enum class FileReadState { Read, Missing, TooLarge, Unusable };

// Reads the regular file host, which may hold at most limit bytes, into text. A directory,
// FIFO or device is Unusable and never read; a file longer than limit is TooLarge, and no
// more than limit + 1 bytes of it are read.
FileReadState ReadBoundedFile(const std::string& host, std::size_t limit, std::string* text);

} // namespace platform
