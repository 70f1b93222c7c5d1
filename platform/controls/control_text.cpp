/*
 * Copies a string into a buffer of limited size, cutting it at a UTF-8 character boundary.
 */
#include "platform/controls/control_text.h"

#include <cstring>

namespace platform {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

LRESULT CopyTextOut(const std::string& text, WPARAM size, char* buffer) {
    if (!buffer || size == 0)
        return 0;
    std::size_t n = text.size() < size ? text.size() : static_cast<std::size_t>(size - 1);
    // text[n] is the first byte left out. A two-byte character with size 2 starts at n = 1, a
    // continuation byte, so n drops to 0.
    while (n > 0 && n < text.size() && IsContinuationByte(text[n]))
        --n;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

} // namespace platform
