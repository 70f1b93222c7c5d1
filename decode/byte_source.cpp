/*
 * Delivers bytes in order from an open file or from a span in memory, with small reads served out
 * of one buffer and large ones sent straight to their destination. Refill tops the buffer up
 * through Fetch, which is where the two kinds of source differ and where position_ moves on. A
 * file_ of HFILE_ERROR means that memory_ is the source, which after Close is empty.
 */
#include "decode/byte_source.h"

#include "platform/win_files.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// The most one platform read moves at a time.
constexpr std::size_t kMostPerRead = std::size_t{1} << 30;

} // namespace

ByteSource::~ByteSource() {
    Close();
}

bool ByteSource::Open(const char* path) {
    Close();
    file_ = _lopen(path, OF_READ);
    if (file_ == HFILE_ERROR)
        return false;
    // Seeking to the end measures the file, so the seek back to 0 below must succeed: position_ is
    // 0 after Close and has to match the handle.
    const LONG end = _llseek(file_, 0, FILE_END);
    size_ = end == HFILE_ERROR ? kUnknownSize : static_cast<std::uint64_t>(end);
    if (_llseek(file_, 0, FILE_BEGIN) != 0) {
        Close();
        return false;
    }
    return true;
}

void ByteSource::OpenBytes(std::span<const std::uint8_t> bytes) {
    Close();
    memory_ = bytes;
    size_ = bytes.size();
}

// Runs before each opening and from the destructor, so it must work with nothing open. Resetting
// file_ keeps a second call from closing the handle again.
void ByteSource::Close() {
    if (file_ != HFILE_ERROR)
        _lclose(file_);
    file_ = HFILE_ERROR;
    memory_ = {};
    size_ = position_ = 0;
    next_ = end_ = 0;
}

// Asking for more than kBufferSize fails, as a full buffer leaves Fetch no room and it returns 0.
bool ByteSource::Refill(std::size_t wanted) {
    std::memmove(buffer_, buffer_ + next_, end_ - next_);
    end_ -= next_;
    next_ = 0;
    while (end_ < wanted) {
        const std::size_t got = Fetch(buffer_ + end_, kBufferSize - end_);
        if (got == 0)
            return false;
        end_ += got;
    }
    return true;
}

std::size_t ByteSource::Fetch(std::uint8_t* out, std::size_t count) {
    std::size_t got = 0;
    if (file_ == HFILE_ERROR) {
        got = position_ < memory_.size()
                  ? std::min(count, memory_.size() - static_cast<std::size_t>(position_))
                  : 0;
        if (got > 0)
            std::memcpy(out, memory_.data() + position_, got);
    } else {
        // The count is capped so that it fits a LONG. A failed read returns a negative number and
        // counts as 0 bytes, which callers take for the end.
        const LONG read = _hread(file_, out, static_cast<LONG>(std::min(count, kMostPerRead)));
        got = read > 0 ? static_cast<std::size_t>(read) : 0;
    }
    position_ += got;
    return got;
}

// Memory needs no seek, since Fetch indexes it by position_. The platform's seek takes a signed
// LONG, so larger offsets are refused.
bool ByteSource::Reposition(std::uint64_t offset) {
    if (file_ == HFILE_ERROR)
        return true;
    return offset <= static_cast<std::uint64_t>(LONG_MAX) &&
           _llseek(file_, static_cast<LONG>(offset), FILE_BEGIN) != HFILE_ERROR;
}

bool ByteSource::ReadU16(std::uint16_t* out) {
    // Refill keeps a lone unread byte, so a value split across two fetches is read whole, and a
    // failure consumes nothing.
    if (end_ - next_ < 2 && !Refill(2))
        return false;
    platform::checked::ReadU16(Unread(), 0, out);
    next_ += 2;
    return true;
}

bool ByteSource::ReadU32(std::uint32_t* out) {
    if (end_ - next_ < 4 && !Refill(4))
        return false;
    platform::checked::ReadU32(Unread(), 0, out);
    next_ += 4;
    return true;
}

bool ByteSource::ReadI32(std::int32_t* out) {
    std::uint32_t raw = 0;
    if (!ReadU32(&raw))
        return false;
    *out = static_cast<std::int32_t>(raw);
    return true;
}

std::size_t ByteSource::Read(std::uint8_t* out, std::size_t count) {
    if (count == 0)
        return 0;
    std::size_t done = std::min(count, end_ - next_);
    std::memcpy(out, buffer_ + next_, done);
    next_ += done;
    // With 1000 bytes buffered, a read of 70000 fetches the other 69000 directly; a read of 60000
    // lacks 59000, under the buffer's 65536, and goes through Refill.
    while (done < count && count - done >= kBufferSize) {
        const std::size_t got = Fetch(out + done, count - done);
        if (got == 0)
            return done;
        done += got;
    }
    if (done < count) {
        Refill(count - done);
        const std::size_t rest = std::min(count - done, end_ - next_);
        std::memcpy(out + done, buffer_ + next_, rest);
        next_ += rest;
        done += rest;
    }
    return done;
}

bool ByteSource::Skip(std::uint64_t count) {
    const std::uint64_t from = Position();
    // kUnknownSize is the largest 64-bit value, so this catches a sum that would wrap round.
    if (count > kUnknownSize - from) {
        SeekTo(size_);
        return false;
    }
    return SeekTo(from + count);
}

bool ByteSource::SeekTo(std::uint64_t offset) {
    const std::uint64_t bufferStart = position_ - end_;
    if (offset >= bufferStart && offset <= position_) {
        next_ = static_cast<std::size_t>(offset - bufferStart);
        return true;
    }
    const bool inside = offset <= size_;
    const std::uint64_t target = inside ? offset : size_;
    next_ = end_ = 0;
    if (!Reposition(target))
        return false;
    position_ = target;
    return inside;
}

bool ByteSource::ReadRest(std::vector<std::uint8_t>& out, std::uint64_t limit) {
    constexpr std::size_t kStep = std::size_t{1} << 20;
    out.clear();
    const std::uint64_t from = Position();
    if (size_ != kUnknownSize && size_ >= from) {
        if (size_ - from > limit)
            return false;
        // The spare step is room for the last round, which grows out by a full kStep before it
        // knows how little is left.
        out.reserve(static_cast<std::size_t>(size_ - from) + kStep);
    }
    for (;;) {
        const std::size_t had = out.size();
        out.resize(had + kStep);
        const std::size_t got = Read(out.data() + had, kStep);
        out.resize(had + got);
        // Catches what the check above cannot: a file of unknown size, or one that grew since it
        // was opened.
        if (out.size() > limit) {
            out.clear();
            return false;
        }
        if (got < kStep)
            return true;
    }
}
