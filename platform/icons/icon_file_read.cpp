/*
 * Loads a regular file into memory and keeps the latest result in one slot shared by the whole
 * process. ReadWholeFile compares the opened file's identity with the slot and reads only when
 * they differ. The mutex covers the slot but not the reading, so two threads may read at once and
 * the later one to finish fills the slot. Buffers are shared and const, so replacing the slot
 * leaves earlier callers' bytes intact.
 */
#include "platform/icons/icon_file_read.h"

#include "platform/files/path_open.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    explicit Identity(const struct stat& st)
        : device(st.st_dev), inode(st.st_ino), size(st.st_size), modified(st.st_mtim),
          changed(st.st_ctim) {}
    Identity() = default;

    bool operator==(const Identity& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

struct LastFile {
    std::mutex lock;
    Identity identity;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
};

LastFile& Last() {
    static LastFile last;
    return last;
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            close(fd_);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Reads up to size bytes; a file that shrank meanwhile gives fewer.
bool ReadUpTo(int fd, std::size_t size, std::vector<std::uint8_t>* out) {
    out->resize(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = read(fd, out->data() + done, size - done);
        // A signal interrupted the call before any data arrived, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    out->resize(done);
    return true;
}

} // namespace

bool ReadWholeFile(const char* programPath, std::size_t maxBytes,
                   std::shared_ptr<const std::vector<std::uint8_t>>* out) {
    const Descriptor fd(OpenProgramFile(programPath, O_RDONLY, 0));
    struct stat st {};
    // The open descriptor is examined, not the path, so the checks and the read concern the same
    // file. The size limit is applied before the buffer is allocated.
    if (fd.get() < 0 || fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        static_cast<std::uint64_t>(st.st_size) > maxBytes)
        return false;
    const Identity identity(st);
    LastFile& last = Last();
    {
        std::lock_guard<std::mutex> guard(last.lock);
        // The slot has no bytes until a first read succeeds.
        if (last.bytes && last.identity == identity) {
            *out = last.bytes;
            return true;
        }
    }
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    if (!ReadUpTo(fd.get(), static_cast<std::size_t>(st.st_size), bytes.get()))
        return false;
    std::lock_guard<std::mutex> guard(last.lock);
    // This identity was taken before the read, so a write during it that alters the size or times
    // makes the next call read again.
    last.identity = identity;
    last.bytes = bytes;
    *out = std::move(bytes);
    return true;
}

} // namespace platform
