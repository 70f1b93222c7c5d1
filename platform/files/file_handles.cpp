// Old-style file handles: host descriptors that this layer opened. A value the layer did not
// hand out (or already closed) fails instead of reaching some other descriptor of the process.
#include "platform/win_files.h"

#include "platform/files/path_open.h"
#include "platform/files/replacement_file.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace {

std::mutex handlesMutex;
// Each open handle, with the replacement file behind it where it is one (null otherwise).
std::map<int, std::unique_ptr<platform::ReplacementFile>> openHandles;

HFILE NewHandle(int fd, std::unique_ptr<platform::ReplacementFile> replacement = nullptr) {
    if (fd < 0)
        return HFILE_ERROR;
    std::lock_guard<std::mutex> lock(handlesMutex);
    openHandles.emplace(fd, std::move(replacement));
    return fd;
}

// Takes the handle out of the table, when it is one (of replacement files only, when asked):
// the replacement file behind it goes to replacement.
bool TakeHandle(HFILE file, std::unique_ptr<platform::ReplacementFile>* replacement,
                bool replacementsOnly = false) {
    std::lock_guard<std::mutex> lock(handlesMutex);
    auto found = openHandles.find(file);
    if (found == openHandles.end() || (replacementsOnly && !found->second))
        return false;
    *replacement = std::move(found->second);
    openHandles.erase(found);
    return true;
}

bool IsOpen(HFILE file) {
    std::lock_guard<std::mutex> lock(handlesMutex);
    return openHandles.count(file) != 0;
}

// Reads or writes until count bytes are done, the file ends, or an error occurs.
template <typename Transfer, typename Buffer>
long long TransferAll(HFILE file, Buffer* buffer, std::size_t count, Transfer transfer) {
    // A null buffer passes only with a count of 0, which then returns 0 without calling transfer.
    if (!IsOpen(file) || (!buffer && count > 0))
        return -1;
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = transfer(file, buffer + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        // An error after some progress reports the bytes already moved: 4096 done and then a
        // failure returns 4096. Only a failure with nothing done gives -1.
        if (n < 0)
            return done > 0 ? static_cast<long long>(done) : -1;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(done);
}

long long ReadAll(HFILE file, void* buffer, std::size_t count) {
    return TransferAll(file, static_cast<char*>(buffer), count, read);
}

long long WriteAll(HFILE file, const char* buffer, std::size_t count) {
    return TransferAll(file, buffer, count, write);
}

} // namespace

HFILE _lopen(LPCSTR path, int mode) {
    static constexpr int kAccess[] = {O_RDONLY, O_WRONLY, O_RDWR};
    constexpr int kAccessBits = 0x0F;
    constexpr int kShareBits = 0x70;
    int access = mode & kAccessBits;
    // Access values 3 to 15 fail here, which keeps the index inside kAccess. Share bits are
    // accepted without effect, so 0x42 opens as O_RDWR, while a bit outside both masks fails the
    // call.
    if (access > OF_READWRITE || (mode & ~(kAccessBits | kShareBits)) != 0)
        return HFILE_ERROR;
    return NewHandle(platform::OpenProgramFile(path, kAccess[access], 0));
}

HFILE _lcreat(LPCSTR path, int) {
    return NewHandle(platform::OpenProgramFile(path, O_RDWR | O_CREAT | O_TRUNC, 0666));
}

UINT _lread(HFILE file, LPVOID buffer, UINT count) {
    // The -1 of a failure becomes 0xFFFFFFFF, which is HFILE_ERROR seen as a UINT.
    return static_cast<UINT>(ReadAll(file, buffer, count));
}

LONG _hread(HFILE file, LPVOID buffer, LONG count) {
    return count < 0 ? HFILE_ERROR
                     : static_cast<LONG>(ReadAll(file, buffer, static_cast<std::size_t>(count)));
}

UINT _lwrite(HFILE file, LPCSTR buffer, UINT count) {
    return static_cast<UINT>(WriteAll(file, buffer, count));
}

LONG _hwrite(HFILE file, LPCSTR buffer, LONG count) {
    return count < 0 ? HFILE_ERROR
                     : static_cast<LONG>(WriteAll(file, buffer, static_cast<std::size_t>(count)));
}

LONG _llseek(HFILE file, LONG offset, int origin) {
    static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    // The origin indexes kWhence, so it must be 0, 1 or 2.
    if (!IsOpen(file) || origin < FILE_BEGIN || origin > FILE_END)
        return HFILE_ERROR;
    off_t position = lseek(file, offset, kWhence[origin]);
    // A position above 2147483647 does not fit the LONG result and is reported as an error.
    return position < 0 || position > INT32_MAX ? HFILE_ERROR : static_cast<LONG>(position);
}

HFILE _lclose(HFILE file) {
    std::unique_ptr<platform::ReplacementFile> replacement;
    if (!TakeHandle(file, &replacement))
        return HFILE_ERROR;
    if (replacement)
        return 0; // discarded with its descriptor
    return close(file) == 0 ? 0 : HFILE_ERROR;
}

HFILE CreateReplacementFile(LPCSTR path) {
    std::unique_ptr<platform::ReplacementFile> replacement = platform::OpenReplacement(path);
    if (!replacement)
        return HFILE_ERROR;
    const int fd = replacement->Descriptor();
    return NewHandle(fd, std::move(replacement));
}

BOOL CommitReplacementFile(HFILE file) {
    std::unique_ptr<platform::ReplacementFile> replacement;
    return TakeHandle(file, &replacement, true) && replacement->Commit();
}
