// What the program needs of the host to share files with the desktop's other programs, beyond
// the Win32-shaped calls: the host's names and times of its files, the user's cache folder,
// and folders and files only this user may read.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// A regular file as the host knows it.
struct HostFile {
    std::string path;      // absolute host path, as the drive map names it (links kept)
    std::int64_t modified; // last modification, whole seconds since 1970
    std::uint64_t size;
};

// The program path's file; false when the path does not resolve or names no regular file this
// user may read.
bool FindHostFile(const char* path, HostFile* file);

// The absolute host path a program path resolves to (a last name that does not exist kept as
// written); false for an unmapped drive or a missing folder on the way.
bool HostPathOf(const char* path, std::string* host);

// The host path of the program's private temporary folder (GetTempPathA's), whether or not
// it exists yet.
std::string TemporaryHostFolder();

// The program path of the user's cache folder: $XDG_CACHE_HOME when it is an absolute path,
// else .cache in the home folder; false when no mapped drive holds it.
bool UserCacheFolder(std::string* path);

// Makes the folder path names and every missing folder above it, each readable by this user
// alone; folders that exist keep their permissions. False when path is then no folder.
bool MakePrivateFolders(const char* path);

// Writes bytes as the whole of path's file, readable and writable by this user alone: under a
// temporary name in its folder first, then renamed over whatever path named, so that a reader
// never sees a file half written. False, nothing changed, when any step fails.
bool WritePrivateFile(const char* path, std::span<const std::uint8_t> bytes);

} // namespace platform
