// The user's private temporary directory, "ruvimo-UID" under the first of $RUVIMO_TMPDIR,
// $XDG_RUNTIME_DIR, $TMPDIR and /tmp that is an absolute path. It is created with mode 0700;
// one that exists must be a real directory (not a symbolic link) owned by us, and is made
// private again if its mode was widened.
#include "platform/win_files.h"

#include "platform/files/path_copy_out.h"
#include "platform/files/path_parse.h"
#include "platform/files/path_resolve.h"
#include "platform/files/temp_path.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string TempBase() {
    for (const char* variable : {"RUVIMO_TMPDIR", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* value = std::getenv(variable);
        if (value && value[0] == '/')
            return value;
    }
    return "/tmp";
}

bool MakePrivateDirectory(const std::string& dir) {
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ours = fstat(fd, &st) == 0 && st.st_uid == geteuid() &&
                ((st.st_mode & 077) == 0 || fchmod(fd, 0700) == 0);
    close(fd);
    return ours;
}

} // namespace

std::string platform::PrivateTempHostPath() {
    return TempBase() + "/ruvimo-" + std::to_string(geteuid());
}

DWORD GetTempPathA(DWORD size, LPSTR buffer) {
    const std::string dir = platform::PrivateTempHostPath();
    platform::ProgramPath path;
    if (!MakePrivateDirectory(dir) || !platform::ProgramPathFromHost(dir, &path)) {
        platform::CopyPathOut("", size, buffer);
        return 0;
    }
    std::string text = platform::FormatProgramPath(path);
    if (text.back() != '\\')
        text += '\\';
    return platform::CopyPathOut(text, size, buffer);
}
