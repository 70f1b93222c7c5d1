// Bounds-checked little-endian reads from bytes that came from outside (a file, a resource),
// for every reader of such bytes. Each read says whether the bytes were all there instead of
// running past the end; offsets and sizes are 64-bit, so offset + size never wraps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::checked {

using Bytes = std::span<const std::uint8_t>;

// True when [offset, offset + size) lies inside bytes.
inline bool Holds(Bytes bytes, std::uint64_t offset, std::uint64_t size) {
    return offset <= bytes.size() && size <= bytes.size() - offset;
}

// The bytes [offset, offset + size), or an empty span when they are not all there.
inline Bytes Slice(Bytes bytes, std::uint64_t offset, std::uint64_t size) {
    if (!Holds(bytes, offset, size))
        return {};
    return bytes.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
}

// The bytes from offset to the end; empty when offset is past the end.
inline Bytes Tail(Bytes bytes, std::uint64_t offset) {
    if (offset > bytes.size())
        return {};
    return bytes.subspan(static_cast<std::size_t>(offset));
}

inline bool ReadU16(Bytes bytes, std::uint64_t offset, std::uint16_t* out) {
    if (!Holds(bytes, offset, 2))
        return false;
    const std::size_t at = static_cast<std::size_t>(offset);
    *out = static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    return true;
}

inline bool ReadU32(Bytes bytes, std::uint64_t offset, std::uint32_t* out) {
    if (!Holds(bytes, offset, 4))
        return false;
    const std::size_t at = static_cast<std::size_t>(offset);
    *out = static_cast<std::uint32_t>(bytes[at]) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
    return true;
}

// A signed 32-bit field (a DIB's width and height).
inline bool ReadI32(Bytes bytes, std::uint64_t offset, std::int32_t* out) {
    std::uint32_t raw = 0;
    if (!ReadU32(bytes, offset, &raw))
        return false;
    *out = static_cast<std::int32_t>(raw);
    return true;
}

} // namespace platform::checked
