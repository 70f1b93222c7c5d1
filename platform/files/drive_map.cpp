/*
 * Builds the table of 26 drive roots, either from the environment's list or from a default made of
 * the home directory, the host root and the mounted media. The default is built on first use, kept
 * under a mutex and handed out as a copy. A rescan only drops it, so the next request builds it
 * anew. GetLogicalDrives rescans first, then turns the non-empty roots into a bit mask.
 */
#include "platform/files/drive_map.h"

#include "platform/files/user_account.h"
#include "platform/win_files.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>

namespace platform {

namespace {

constexpr int kFirstMediaDrive = 'd' - 'a';
constexpr int kHostRootDrive = 'z' - 'a';

// Roots are absolute, so a path of slashes only is the host root.
std::string WithoutTrailingSlashes(std::string path) {
    // "/mnt/x//" has its last other character at 5 and is cut to 6, "/mnt/x".
    std::size_t last = path.find_last_not_of('/');
    path.resize(last == std::string::npos ? 1 : last + 1);
    return path;
}

int DriveIndex(char letter) {
    if (letter >= 'a' && letter <= 'z')
        return letter - 'a';
    if (letter >= 'A' && letter <= 'Z')
        return letter - 'A';
    return -1;
}

// "c=/dir;d=/other": entries that are not a letter, '=' and an absolute path are ignored.
DriveRoots ParseDriveList(std::string_view list) {
    DriveRoots roots;
    while (!list.empty()) {
        std::size_t end = list.find(';');
        std::string_view entry = list.substr(0, end);
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        if (entry.size() < 3 || entry[1] != '=' || entry[2] != '/')
            continue;
        int index = DriveIndex(entry[0]);
        // The first entry for a letter wins: "c=/a;C=/b" keeps /a.
        if (index >= 0 && roots[index].empty())
            roots[index] = WithoutTrailingSlashes(std::string(entry.substr(2)));
    }
    return roots;
}

std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    std::string account = AccountHome();
    return !account.empty() && account[0] == '/' ? account : "/";
}

DriveRoots DefaultDriveRoots() {
    DriveRoots roots;
    roots['c' - 'a'] = WithoutTrailingSlashes(HomeDirectory());
    roots[kHostRootDrive] = std::string(1, '/');
    int next = kFirstMediaDrive;
    for (const std::string& medium : MountedMedia()) {
        // Media get d: to y: at most, 22 letters; further ones are left out so that z: stays the
        // host root.
        if (next >= kHostRootDrive)
            break;
        roots[next++] = medium;
    }
    return roots;
}

std::mutex mapMutex;
std::optional<DriveRoots> defaultRoots;

} // namespace

DriveRoots CurrentDriveRoots() {
    if (const char* list = std::getenv("RUVIMO_DRIVES"))
        return ParseDriveList(list);
    std::lock_guard<std::mutex> lock(mapMutex);
    if (!defaultRoots)
        defaultRoots = DefaultDriveRoots();
    return *defaultRoots;
}

void RescanDrives() {
    std::lock_guard<std::mutex> lock(mapMutex);
    defaultRoots.reset();
}

} // namespace platform

DWORD GetLogicalDrives() {
    platform::RescanDrives();
    platform::DriveRoots roots = platform::CurrentDriveRoots();
    // Bit 0 is a:, so c: and z: alone give 0x2000004.
    DWORD mask = 0;
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (!roots[i].empty())
            mask |= DWORD{1} << i;
    return mask;
}
