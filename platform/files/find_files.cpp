// Directory searches. The names are read and sorted when the search starts; each result is
// looked up (never opened, so FIFOs and devices cannot block) when it is handed out.
#include "platform/win_files.h"

#include "platform/files/path_listing.h"
#include "platform/files/path_resolve.h"
#include "platform/files/path_wildcard.h"
#include "platform/tables/handle_table.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// One running search: the directory it lists, the names still to report and the position among
// them. It owns dirFd, which the destructor closes, so a search that fails halfway needs no
// cleanup of its own.
struct FindSearch {
    int dirFd = -1;
    std::string parentHost; // the directory ".." stands for
    std::vector<std::string> names;
    std::size_t next = 0;

    ~FindSearch() {
        if (dirFd >= 0)
            close(dirFd);
    }
};

// Built on first use; maps the handles given to the program to their searches.
HandleTable<FindSearch>& Searches() {
    static HandleTable<FindSearch> table(HandleKind::Find);
    return table;
}

// Counts 100-nanosecond ticks from 1601, split into two 32-bit halves. The host's time 0 becomes
// 11644473600 * 10000000 = 116444736000000000.
FILETIME ToFileTime(const timespec& t) {
    constexpr std::int64_t kSecondsFrom1601To1970 = 11644473600;
    constexpr std::int64_t kTicksPerSecond = 10000000;
    // One second short of the largest that fits, so that adding the ticks of the nanoseconds
    // cannot overflow either.
    constexpr std::int64_t kLastSecond = INT64_MAX / kTicksPerSecond - kSecondsFrom1601To1970 - 1;
    // Times before 1601 would turn into huge unsigned values, so they are held at its first
    // second.
    std::int64_t seconds = std::clamp<std::int64_t>(t.tv_sec, -kSecondsFrom1601To1970, kLastSecond);
    auto ticks = static_cast<std::uint64_t>((seconds + kSecondsFrom1601To1970) * kTicksPerSecond +
                                            t.tv_nsec / 100);
    return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

bool InGroup(gid_t gid) {
    // The effective group is tested by itself because getgroups need not include it.
    if (gid == getegid())
        return true;
    // The first call only asks for the number of groups, the second fetches them. A failure of
    // either returns -1 and counts as no groups.
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
    int n = getgroups(static_cast<int>(groups.size()), groups.data());
    groups.resize(static_cast<std::size_t>(std::max(n, 0)));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

// Read-only means we lack write permission by the file's mode bits, for root too (as the
// platform's read-only attribute binds every user).
bool IsReadOnlyForUs(const struct stat& st) {
    // Just one class of bits decides, the owner's before the group's before the others': our own
    // file with mode 0466 is read-only, though everyone else may write it.
    mode_t bit = st.st_uid == geteuid() ? S_IWUSR : (InGroup(st.st_gid) ? S_IWGRP : S_IWOTH);
    return (st.st_mode & bit) == 0;
}

// A symbolic link reports what it points to; a dangling one is a plain empty file.
bool LookUp(const FindSearch& search, const std::string& name, struct stat* st) {
    if (name == ".")
        return fstat(search.dirFd, st) == 0;
    // When the parent could not be resolved, parentHost is empty, stat fails and the entry is left
    // out.
    if (name == "..")
        return stat(search.parentHost.c_str(), st) == 0;
    if (fstatat(search.dirFd, name.c_str(), st, 0) == 0)
        return true;
    // The first lookup follows links. This one does not, which tells a dangling link from a name
    // that has vanished since the listing.
    if (fstatat(search.dirFd, name.c_str(), st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st->st_mode))
        return false;
    // The file type is replaced and the permission bits stay, so Fill sees a regular file.
    st->st_mode = S_IFREG | (st->st_mode & 07777);
    st->st_size = 0;
    return true;
}

void Fill(const std::string& name, const struct stat& st, WIN32_FIND_DATAA* data) {
    std::memset(data, 0, sizeof *data);
    bool directory = S_ISDIR(st.st_mode);
    data->dwFileAttributes = directory ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if (IsReadOnlyForUs(st))
        data->dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
    if (name[0] == '.' && name != "." && name != "..")
        data->dwFileAttributes |= FILE_ATTRIBUTE_HIDDEN;
    // The host keeps no reliable creation time; the last write stands in for it.
    data->ftCreationTime = ToFileTime(st.st_mtim);
    data->ftLastAccessTime = ToFileTime(st.st_atim);
    data->ftLastWriteTime = ToFileTime(st.st_mtim);
    // Directories report size 0. A file of 5 GiB, 0x140000000 bytes, gives a high half of 1 and a
    // low half of 0x40000000.
    auto size = directory ? std::uint64_t{0} : static_cast<std::uint64_t>(st.st_size);
    data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data->nFileSizeLow = static_cast<DWORD>(size);
    std::memcpy(data->cFileName, name.c_str(), name.size() + 1);
}

bool NextResult(FindSearch* search, WIN32_FIND_DATAA* data) {
    while (search->next < search->names.size()) {
        // The position moves on before the lookup, so a name that has since disappeared is skipped
        // and not tried again.
        const std::string& name = search->names[search->next++];
        struct stat st;
        if (LookUp(*search, name, &st)) {
            Fill(name, st, data);
            return true;
        }
    }
    return false;
}

bool OpenDirectory(const ResolvedPath& dir, FindSearch* search) {
    search->dirFd = open(dir.host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return search->dirFd >= 0;
}

// Names the program can use: they fit cFileName and can be written as a program path.
bool IsListable(const std::string& name) {
    // The size must stay below MAX_PATH to leave room for the terminating zero.
    return name.size() < MAX_PATH && IsExpressibleName(name);
}

// Below a drive root the results begin with "." and "..", when the pattern matches them.
void AddDotEntries(const ProgramPath& dir, std::string_view pattern, FindSearch* search) {
    ProgramPath parent = dir;
    // Needs a directory below the root: with no parts there is nothing to remove. StartListing
    // checks this before the call.
    parent.parts.pop_back();
    ResolvedPath parentDir;
    if (ResolveProgramPath(parent, &parentDir))
        search->parentHost = parentDir.host;
    // Each match goes to the front, so ".." is inserted first for "." to end up before it.
    for (const char* dots : {"..", "."})
        if (MatchesWildcard(pattern, dots))
            search->names.insert(search->names.begin(), dots);
}

bool StartListing(const char* dirText, std::string_view pattern, FindSearch* search) {
    ResolvedPath dir;
    if (!ResolvePath(dirText, &dir) || !dir.exists || !OpenDirectory(dir, search))
        return false;
    std::vector<std::string> names;
    if (!ReadDirectoryNames(search->dirFd, &names))
        return false;
    // The pattern sees the bare names, before any lookup, so entries that do not match cost no
    // stat.
    std::erase_if(names, [&](const std::string& name) {
        return !IsListable(name) || !MatchesWildcard(pattern, name);
    });
    SortNamesNoCase(&names);
    search->names = std::move(names);
    // Added after sorting, since a name such as "!a" would otherwise come before ".".
    if (!dir.program.parts.empty())
        AddDotEntries(dir.program, pattern, search);
    return true;
}

// A name without wildcards is resolved as a whole path and becomes a list of one, so the next
// FindNextFileA finds nothing more. A drive root has no last name and fails.
bool StartPlainName(const char* text, FindSearch* search) {
    ResolvedPath entry;
    if (!ResolvePath(text, &entry) || !entry.exists || entry.program.parts.empty())
        return false;
    ProgramPath parent = entry.program;
    parent.parts.pop_back();
    ResolvedPath dir;
    if (!ResolveProgramPath(parent, &dir) || !OpenDirectory(dir, search))
        return false;
    // The name comes from the resolved path, not from the text the caller wrote.
    search->names = {entry.program.parts.back()};
    return true;
}

// Splits "dir\pattern" (or "x:pattern", or "pattern") into the directory and the last name.
bool StartSearch(const char* text, FindSearch* search) {
    std::string_view all = text;
    std::size_t cut = all.find_last_of("\\/");
    // Without a separator, "c:*.txt" is cut after the colon into "c:" and "*.txt", and a bare
    // "*.txt" searches ".".
    if (cut == std::string_view::npos)
        cut = all.size() >= 2 && all[1] == ':' ? 1 : std::string_view::npos;
    // The separator stays with the directory: "c:\*" must give "c:\", because "c:" alone means the
    // current directory of that drive.
    std::string dirText = cut == std::string_view::npos ? "." : std::string(all.substr(0, cut + 1));
    std::string_view pattern = cut == std::string_view::npos ? all : all.substr(cut + 1);
    // Text that ends in a separator, such as "c:\dir\", names nothing to look for.
    if (pattern.empty())
        return false;
    return HasWildcards(pattern) ? StartListing(dirText.c_str(), pattern, search)
                                 : StartPlainName(text, search);
}

} // namespace

} // namespace platform

HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data) {
    // The search enters the table only once it has a first result; on failure the last reference
    // goes here and the directory is closed.
    auto search = std::make_shared<platform::FindSearch>();
    if (!pattern || !data || !platform::StartSearch(pattern, search.get()) ||
        !platform::NextResult(search.get(), data))
        return INVALID_HANDLE_VALUE;
    return platform::ToHandle<HANDLE>(platform::Searches().Add(std::move(search)));
}

BOOL FindNextFileA(HANDLE search, LPWIN32_FIND_DATAA data) {
    // This reference keeps the search alive during the call, even if another thread closes the
    // handle meanwhile.
    std::shared_ptr<platform::FindSearch> state =
        platform::Searches().Get(platform::FromHandle(search));
    return state && data && platform::NextResult(state.get(), data);
}

BOOL FindClose(HANDLE search) {
    return platform::Searches().Remove(platform::FromHandle(search)) != nullptr;
}
