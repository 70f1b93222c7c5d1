// Handing a path to a caller's buffer the way the "A" functions do.
#pragma once

#include "platform/win_types.h"

#include <cstring>
#include <string>

namespace platform {

// Copies text (cut to size - 1 characters) and terminates it. Returns its length when it fit,
// else the size it needs with the terminator.
inline DWORD CopyPathOut(const std::string& text, DWORD size, char* buffer) {
    if (buffer && size > 0) {
        std::size_t n = text.size() < size ? text.size() : size - 1;
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
    }
    return static_cast<DWORD>(text.size() < size ? text.size() : text.size() + 1);
}

} // namespace platform
