// Big-endian reads from a HEIF file's boxes, each checked against the bytes there are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

using Bytes = std::span<const std::uint8_t>;

// Reads from the front of bytes; a read past the end fails, answers 0 and fails every later one.
class BoxCursor {
  public:
    explicit BoxCursor(Bytes bytes) : bytes_(bytes) {}

    // An unsigned big-endian number of 0 to 8 bytes; any other size fails.
    std::uint64_t Number(int size);
    std::uint32_t U8() { return static_cast<std::uint32_t>(Number(1)); }
    std::uint32_t U16() { return static_cast<std::uint32_t>(Number(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Number(4)); }
    // The next count bytes (fewer, and failed, at the end).
    Bytes Take(std::uint64_t count);
    void Skip(std::uint64_t count) { Take(count); }

    bool Ok() const { return ok_; }
    Bytes Rest() const { return bytes_.subspan(at_); }

  private:
    Bytes bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// The four-character code of a box type as a number, e.g. Fourcc("meta").
constexpr std::uint32_t Fourcc(const char (&code)[5]) {
    return static_cast<std::uint32_t>(code[0]) << 24 | static_cast<std::uint32_t>(code[1]) << 16 |
           static_cast<std::uint32_t>(code[2]) << 8 | static_cast<std::uint32_t>(code[3]);
}

// Calls visit(type, body) for each box in bytes, in order; false when a box's size does not fit
// the bytes (visiting stops there) or visit answers false.
template <typename Visit> bool EachBox(Bytes bytes, Visit visit) {
    BoxCursor cursor(bytes);
    while (!cursor.Rest().empty()) {
        const std::size_t left = cursor.Rest().size();
        std::uint64_t size = cursor.U32();
        const std::uint32_t type = cursor.U32();
        std::uint64_t header = 8;
        if (size == 1) {
            size = cursor.Number(8);
            header = 16;
        } else if (size == 0) {
            size = left;
        }
        if (!cursor.Ok() || size < header || size > left)
            return false;
        if (!visit(type, cursor.Take(size - header)))
            return false;
    }
    return true;
}
