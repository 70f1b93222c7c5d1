/*
 * Finds and deletes the temporary files that killed writers left beside a file. The folder and
 * prefix from TemporaryNamingOf drive the search, which goes ahead only under an exclusive folder
 * lock and once per host in a process.
 */
#include "platform/files/replacement_leftovers.h"

#include "platform/files/folder_lock.h"

#include <cctype>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    // The exact length keeps longer names out: for "a.txt" the prefix ".a.txt." has 7 characters,
    // so only names of 13 can match.
    if (name.size() != prefix.size() + kTemporaryLetters || !name.starts_with(prefix))
        return false;
    for (char c : name.substr(prefix.size()))
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool IsOwnFile(int folder, const char* name) {
    struct stat st;
    return fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
           st.st_uid == geteuid();
}

void RemoveTemporaries(const TemporaryNaming& parts) {
    const FolderLock lock(parts.folder, FolderLock::Kind::ExclusiveIfFree);
    if (!lock.Held())
        return;
    DIR* dir = opendir(parts.folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir))
        if (IsTemporaryName(entry->d_name, parts.prefix) && IsOwnFile(dirfd(dir), entry->d_name))
            unlinkat(dirfd(dir), entry->d_name, 0);
    closedir(dir);
}

// Whether this is the first call for host.
bool FirstTime(const std::string& host) {
    static std::mutex lock;
    static std::set<std::string> seen;
    const std::lock_guard<std::mutex> guard(lock);
    // insert reports false for a host already in the set. The host is recorded before the clearing
    // runs, so one that finds the folder locked is not tried again by this process.
    return seen.insert(host).second;
}

} // namespace

TemporaryNaming TemporaryNamingOf(const std::string& host) {
    const std::size_t slash = host.rfind('/');
    if (slash == std::string::npos)
        return {".", '.' + host + '.'};
    // "/a.txt" gives folder "/" rather than an empty string, and prefix ".a.txt.".
    return {slash == 0 ? "/" : host.substr(0, slash), '.' + host.substr(slash + 1) + '.'};
}

void RemoveStaleReplacements(const std::string& host) {
    if (FirstTime(host))
        RemoveTemporaries(TemporaryNamingOf(host));
}

} // namespace platform
