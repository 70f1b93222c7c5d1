// The one way the picture readers read a file, or bytes in memory: sequential reads through a
// fixed buffer, each checked. A read that would pass the end of the file fails instead of inventing
// bytes, so a file that lies about its lengths can make a reader stop early, never read outside a
// buffer. Large reads go straight from the file into their destination (a surface's pixel memory),
// and the buffer stays the same size whatever the file, so memory does not grow with it.
#pragma once

#include "platform/checked_bytes.h"
#include "platform/win_types.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class ByteSource {
  public:
    ByteSource() = default;
    ~ByteSource();
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;

    // Opens a program path for reading (regular files only). False when it cannot be opened.
    bool Open(const char* path);
    // Reads bytes instead, which must outlive the reading.
    void OpenBytes(std::span<const std::uint8_t> bytes);
    void Close();

    // The file's size when it was opened; kUnknownSize when the platform cannot tell it (a
    // file beyond 2 GiB).
    static constexpr std::uint64_t kUnknownSize = ~std::uint64_t{0};
    std::uint64_t Size() const { return size_; }
    // Bytes delivered or skipped so far: the offset of the next byte.
    std::uint64_t Position() const { return position_ - (end_ - next_); }

    // Each returns false, leaving *out alone, when the file ends first.
    bool ReadByte(std::uint8_t* out) {
        if (next_ == end_ && !Refill(1))
            return false;
        *out = buffer_[next_++];
        return true;
    }
    bool ReadU16(std::uint16_t* out); // little-endian
    bool ReadU32(std::uint32_t* out);
    bool ReadI32(std::int32_t* out);

    // Copies up to count bytes and answers how many there were (fewer only at the end).
    std::size_t Read(std::uint8_t* out, std::size_t count);
    // Copies count bytes; false when the file ends first (what was there is copied).
    bool ReadAll(std::uint8_t* out, std::size_t count) { return Read(out, count) == count; }
    // Passes over count bytes, or moves to the absolute offset; false (at the end of the
    // file) when it lies beyond the end.
    bool Skip(std::uint64_t count);
    bool SeekTo(std::uint64_t offset);
    // The bytes from the position to the end, for a library that reads a whole file from
    // memory; false, out empty, when there are more than limit.
    bool ReadRest(std::vector<std::uint8_t>& out, std::uint64_t limit);

  private:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    // Keeps the unread bytes and reads more after them, until at least `wanted` are there or
    // the file ends; false when fewer are there.
    bool Refill(std::size_t wanted);
    // Moves up to count bytes from the file or the memory at position_ to out; how many.
    std::size_t Fetch(std::uint8_t* out, std::size_t count);
    bool Reposition(std::uint64_t offset);
    platform::checked::Bytes Unread() const { return {buffer_ + next_, end_ - next_}; }

    HFILE file_ = HFILE_ERROR;
    std::span<const std::uint8_t> memory_; // the bytes read instead of a file
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0; // file offset just after the buffered bytes
    std::size_t next_ = 0;       // next byte to deliver in buffer_
    std::size_t end_ = 0;        // bytes in buffer_
    std::uint8_t buffer_[kBufferSize];
};
