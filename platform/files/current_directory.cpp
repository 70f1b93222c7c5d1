// The layer's current directory: one per drive and a current drive. It starts at the host's
// working directory when a drive holds it, else at c:\. The host process's working directory
// is never changed, so threads and the window layer are not affected by it.
#include "platform/files/path_current.h"

#include "platform/files/drive_map.h"
#include "platform/files/path_copy_out.h"
#include "platform/files/path_resolve.h"
#include "platform/win_files.h"

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

struct CurrentDirectories {
    bool started = false;
    char drive = 'c';
    std::array<std::vector<std::string>, 26> parts;
};

std::mutex stateMutex;
CurrentDirectories state;

// The longest path the program can read back into its 260-character buffers.
constexpr std::size_t kMaxCurrentDirectory = MAX_PATH - 1;

char FirstMappedDrive() {
    DriveRoots roots = CurrentDriveRoots();
    if (!roots['c' - 'a'].empty())
        return 'c';
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (!roots[i].empty())
            return static_cast<char>('a' + i);
    return 'c';
}

void StartFromHostDirectory() {
    state.started = true;
    state.drive = FirstMappedDrive();
    char* cwd = getcwd(nullptr, 0);
    ProgramPath start;
    if (cwd && ProgramPathFromHost(cwd, &start) &&
        FormatProgramPath(start).size() <= kMaxCurrentDirectory) {
        state.drive = start.drive;
        state.parts[start.drive - 'a'] = start.parts;
    }
    free(cwd);
}

// Locks the state, starting it on first use.
std::unique_lock<std::mutex> LockState() {
    std::unique_lock<std::mutex> lock(stateMutex);
    if (!state.started)
        StartFromHostDirectory();
    return lock;
}

bool IsEnterableDirectory(const std::string& host) {
    struct stat st;
    return stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           faccessat(AT_FDCWD, host.c_str(), X_OK, AT_EACCESS) == 0;
}

} // namespace

bool EnterCurrentDirectory(const char* path) {
    ResolvedPath resolved;
    if (!ResolvePath(path, &resolved) || !IsEnterableDirectory(resolved.host) ||
        FormatProgramPath(resolved.program).size() > kMaxCurrentDirectory)
        return false;
    auto lock = LockState();
    state.drive = resolved.program.drive;
    state.parts[resolved.program.drive - 'a'] = resolved.program.parts;
    return true;
}

ProgramPath CurrentDirectory() {
    auto lock = LockState();
    return {state.drive, state.parts[state.drive - 'a']};
}

ProgramPath CurrentDirectoryOn(char drive) {
    auto lock = LockState();
    return {drive, state.parts[drive - 'a']};
}

} // namespace platform

BOOL SetCurrentDirectoryA(LPCSTR path) {
    return platform::EnterCurrentDirectory(path);
}

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
    return platform::CopyPathOut(platform::FormatProgramPath(platform::CurrentDirectory()), size,
                                 buffer);
}
