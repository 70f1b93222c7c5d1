/*
 * Builds big-endian numbers on one bounds-checked take, whose failure is never cleared.
 */
#include "decode/heif/heif_box_bytes.h"

std::uint64_t BoxCursor::Number(int size) {
    if (size < 0 || size > 8) {
        // One byte more than is left, so Take records the failure.
        Take(Rest().size() + 1);
        return 0;
    }
    const Bytes bytes = Take(static_cast<std::uint64_t>(size));
    if (!ok_)
        return 0;
    std::uint64_t value = 0;
    for (const std::uint8_t b : bytes)
        value = value << 8 | b;
    return value;
}

Bytes BoxCursor::Take(std::uint64_t count) {
    const std::size_t left = bytes_.size() - at_;
    // Compared at 64 bits, before the narrowing casts; at_ never passes the end.
    if (count > left) {
        ok_ = false;
        at_ = bytes_.size();
        return {};
    }
    const Bytes taken = bytes_.subspan(at_, static_cast<std::size_t>(count));
    at_ += static_cast<std::size_t>(count);
    return taken;
}
