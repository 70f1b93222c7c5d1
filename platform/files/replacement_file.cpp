/*
 * Writes a file's new contents beside it, then swaps them in with a rename. OpenReplacement vets
 * the path, clears leftovers and builds a ReplacementFile; the caller writes through its
 * descriptor and ends with Commit. An open fd_ with an empty temp_ means the file still has no
 * name, and the destructor cleans up whatever Commit has not reset.
 */
#include "platform/files/replacement_file.h"

#include "platform/files/host_path.h"
#include "platform/files/path_resolve.h"
#include "platform/files/replacement_leftovers.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string FolderOf(const std::string& host) {
    return TemporaryNamingOf(host).folder;
}

// ".NAME.xxxxxx" beside host, with random letters and digits.
std::string TemporaryName(const std::string& host) {
    static constexpr char kSymbols[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    const TemporaryNaming naming = TemporaryNamingOf(host);
    std::string temp = naming.folder + (naming.folder.back() == '/' ? "" : "/") + naming.prefix;
    for (std::size_t i = 0; i < kTemporaryLetters; ++i)
        temp += kSymbols[random() % (sizeof kSymbols - 1)];
    return temp;
}

// Calls make with fresh temporary names until one is free; false on any other failure.
template <typename Make> bool WithFreshName(const std::string& host, std::string* temp, Make make) {
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        *temp = TemporaryName(host);
        if (make(*temp))
            return true;
        // Another name helps only against EEXIST, so make must leave errno as its failing call set
        // it; a full disk ends the loop at once.
        if (errno != EEXIST)
            break;
    }
    temp->clear();
    return false;
}

} // namespace

std::unique_ptr<ReplacementFile> OpenReplacement(const char* path) {
    std::string host;
    struct stat st;
    if (!ExactHostPath(path, &host) || (lstat(host.c_str(), &st) == 0 &&
                                        (!S_ISREG(st.st_mode) || access(host.c_str(), W_OK) != 0)))
        return nullptr;
    // Comes before the new file takes its shared folder lock, because the clearing needs an
    // exclusive one.
    RemoveStaleReplacements(host);
    auto file = std::make_unique<ReplacementFile>(host, 0666);
    return file->Descriptor() >= 0 ? std::move(file) : nullptr;
}

ReplacementFile::ReplacementFile(std::string host, mode_t newMode)
    : host_(std::move(host)), folderLock_(FolderOf(host_), FolderLock::Kind::Shared) {
    fd_ = open(FolderOf(host_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, newMode);
    if (fd_ < 0)
        WithFreshName(host_, &temp_, [&](const std::string& name) {
            fd_ = open(name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW, newMode);
            return fd_ >= 0;
        });
    struct stat old;
    // The umask trims the mode given to open but not fchmod: under umask 022 an old 0664 stays
    // 0664 instead of becoming 0644.
    if (fd_ >= 0 && stat(host_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        static_cast<void>(fchmod(fd_, old.st_mode & 07777)); // a file system may keep its own
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0)
        close(fd_);
    if (!temp_.empty())
        unlink(temp_.c_str());
}

// An unnamed file gets a temporary name first: a link cannot replace an existing name, a
// rename can.
bool ReplacementFile::LinkUnnamed() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    return WithFreshName(host_, &temp_, [&](const std::string& name) {
        // AT_SYMLINK_FOLLOW makes linkat name the open file behind the /proc entry, not the entry
        // itself.
        return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    });
}

bool ReplacementFile::Commit() {
    if (fd_ < 0)
        return false;
    // Flushed before it is named, so the rename cannot put unwritten data in the old file's place.
    bool done = fsync(fd_) == 0 && (!temp_.empty() || LinkUnnamed());
    // close stands first so that it runs even after a failure.
    done = close(fd_) == 0 && done;
    fd_ = -1;
    done = done && std::rename(temp_.c_str(), host_.c_str()) == 0;
    if (!done && !temp_.empty())
        unlink(temp_.c_str());
    temp_.clear();
    return done;
}

} // namespace platform
