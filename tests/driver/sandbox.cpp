/*
 * Builds a throwaway directory tree for one test and steers the layer into it through environment
 * variables. The constructor makes a uniquely named root and its subfolders, then exports their
 * paths; the destructor empties the root through directory descriptors and removes it last. The
 * variables belong to the whole process, so the Sandbox constructed last decides what they name.
 */
#include "tests/driver/sandbox.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace testdrv {

namespace {

// Removes what dirFd holds without following symbolic links; directories a test made
// read-only are opened up first.
void RemoveContents(int dirFd) {
    // On success the stream owns dirFd and closedir closes it; only on failure must it be closed
    // here.
    DIR* dir = fdopendir(dirFd);
    if (!dir) {
        close(dirFd);
        return;
    }
    while (const dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st;
        if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            // Entries can't be removed from a directory without write and search permission, so
            // this precedes the recursion.
            fchmodat(dirFd, name.c_str(), 0700, 0);
            int child =
                openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child >= 0)
                RemoveContents(child);
            unlinkat(dirFd, name.c_str(), AT_REMOVEDIR);
        } else {
            unlinkat(dirFd, name.c_str(), 0);
        }
    }
    closedir(dir);
}

std::string MakeRoot() {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && tmp[0] == '/' ? tmp : "/tmp";
    std::string pattern = base + "/ruvimo-sandbox-XXXXXX";
    // mkdtemp replaces the six X in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data()))
        ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
    return pattern;
}

} // namespace

Sandbox::Sandbox() : root_(MakeRoot()) {
    for (const char* sub : {"/home", "/tmp", "/windir"})
        if (mkdir((root_ + sub).c_str(), 0700) != 0)
            ADD_FAILURE() << "mkdir " << root_ << sub << ": " << std::strerror(errno);
    // A root of /tmp/r gives "c=/tmp/r/home;z=/tmp/r".
    std::string drives = "c=" + Home() + ";z=" + root_;
    setenv("RUVIMO_DRIVES", drives.c_str(), 1);
    setenv("RUVIMO_TMPDIR", (root_ + "/tmp").c_str(), 1);
    setenv("RUVIMO_WINDIR", WindowsDirectory().c_str(), 1);
}

Sandbox::~Sandbox() {
    int fd = open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        RemoveContents(fd);
    rmdir(root_.c_str());
}

void Sandbox::WriteFile(const std::string& host, std::string_view bytes) {
    std::ofstream out(host, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out errors that the stream's destructor would swallow.
    if (!out.flush())
        ADD_FAILURE() << "cannot write " << host;
}

std::string Sandbox::ReadFile(const std::string& host) {
    std::ifstream in(host, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace testdrv
