// ShellExecuteA "open": the document's absolute host path goes to the desktop's opener as one
// argument of an argument vector, so no shell sees it and, starting with '/', it can never be
// taken for an option.
#include "platform/files/host_path.h"
#include "platform/system/process_spawn.h"
#include "platform/win_shell.h"
#include "platform/win_system.h"

#include <string>

#include <sys/stat.h>

namespace {

constexpr int kStarted = 42; // any value above 32 means success

HINSTANCE Result(int code) {
    return reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(code));
}

// A path that names no drive and does not start at a root is relative.
bool IsRelative(const std::string& path) {
    if (path.empty() || path[0] == '\\' || path[0] == '/')
        return false;
    return !(path.size() >= 2 && path[1] == ':');
}

std::string ProgramPath(LPCSTR file, LPCSTR directory) {
    std::string path = file;
    if (!directory || !*directory || !IsRelative(path))
        return path;
    std::string joined = directory;
    if (joined.back() != '\\' && joined.back() != '/')
        joined += '\\';
    return joined + path;
}

} // namespace

HINSTANCE ShellExecuteA(HWND, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                        INT) {
    if ((operation && lstrcmpiA(operation, "open") != 0) || (parameters && *parameters))
        return Result(SE_ERR_NOASSOC);
    if (!file || !*file)
        return Result(SE_ERR_FNF);
    std::string host;
    if (!platform::ResolveHostPath(ProgramPath(file, directory).c_str(), &host) || host.empty() ||
        host[0] != '/')
        return Result(SE_ERR_PNF);
    struct stat info {};
    if (stat(host.c_str(), &info) != 0)
        return Result(SE_ERR_FNF);
    if (!platform::SpawnDetached({"xdg-open", host}))
        return Result(SE_ERR_NOASSOC);
    return Result(kStarted);
}
