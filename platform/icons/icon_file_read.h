// Reading a whole file for the icon extractor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// The bytes of the regular file at programPath, which must be at most maxBytes long; false
// for a file that cannot be opened, is no regular file (a FIFO or device is never read), or
// is too long. Showing a file's icons extracts them one at a time, so the last file read is
// kept and handed out again while its device, inode, size and change times stay the same.
bool ReadWholeFile(const char* programPath, std::size_t maxBytes,
                   std::shared_ptr<const std::vector<std::uint8_t>>* out);

} // namespace platform
