/*
 * Looks for a help file and records where it looked. FindHelpFile first tries the name as given,
 * then, for a bare name only, the executable's folder and last the installed folder. The result
 * carries the places tried in that order, and found is set only on success, so a caller can list
 * the places when nothing turned up. SetInstalledHelpFolder has to run before a search that should
 * use that folder.
 */
#include "platform/help/help_search.h"

#include "platform/files/host_path.h"
#include "platform/help_folders.h"
#include "platform/win_files.h"

#include <filesystem>
#include <mutex>
#include <string_view>
#include <sys/stat.h>

namespace platform {
namespace {

struct InstalledFolder {
    std::mutex lock;
    std::string folder;
};

InstalledFolder& Installed() {
    static InstalledFolder installed;
    return installed;
}

std::string InstalledFolderSetting() {
    std::lock_guard<std::mutex> g(Installed().lock);
    return Installed().folder;
}

// A name without any directory part, which cannot climb out of the folder it is looked for in.
bool IsBareName(std::string_view name) {
    // ".." holds no separator and needs its own test. The colon rules out drive prefixes such as
    // "C:help".
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string_view::npos;
}

bool IsRegularFile(const std::string& host) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts; a folder of that name does
    // not.
    return stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string ExecutableFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string();
}

std::string CurrentDirectoryText() {
    // Zeroed, so the text is empty if the call writes nothing.
    char cwd[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof cwd, cwd);
    return cwd;
}

// Looks for name in the host folder, noting the folder as looked in.
bool LookIn(const std::filesystem::path& folder, const char* name, HelpFileSearch* search) {
    search->places.push_back(folder.string());
    std::string host = (folder / name).string();
    if (!IsRegularFile(host))
        return false;
    search->found = host;
    return true;
}

} // namespace

void SetInstalledHelpFolder(std::string folder) {
    std::lock_guard<std::mutex> g(Installed().lock);
    Installed().folder = std::move(folder);
}

HelpFileSearch FindHelpFile(const char* name) {
    HelpFileSearch search;
    const bool bare = IsBareName(name);
    search.places.push_back(bare ? CurrentDirectoryText() : name);
    std::string host;
    if (ResolveHostPath(name, &host) && IsRegularFile(host)) {
        search.found = host;
        return search;
    }
    const std::string exe = ExecutableFolder();
    // A name with a directory part is tried only as given. Without the executable's path there is
    // no base for the remaining folders.
    if (!bare || exe.empty() || LookIn(exe, name, &search))
        return search;
    const std::string installed = InstalledFolderSetting();
    // With the executable in /opt/app/bin, a setting of "../share" looks in /opt/app/share. An
    // absolute setting replaces the executable's folder.
    if (!installed.empty())
        LookIn((std::filesystem::path(exe) / installed).lexically_normal(), name, &search);
    return search;
}

} // namespace platform
