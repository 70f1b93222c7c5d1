#include "platform/help_folders.h"
#include "platform/host_argument.h"
#include "platform/win32.h"
#include "shell/command_line.h"

#include <cstdio>
#include <string>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

namespace {

// The program path to start in, for a path given: empty, after saying why, when the program
// cannot name it.
std::string StartPath(const std::string& given) {
    std::string path, error;
    if (given.empty() || platform::ProgramPathOfHostArgument(given.c_str(), &path, &error))
        return path;
    std::fprintf(stderr, "ruvimo: %s: %s\n", given.c_str(), error.c_str());
    return "";
}

} // namespace

// The program's help files are installed in a folder found from its own
// (RUVIMO_HELP_DIR_FROM_BIN, from the build's install rules). WinMain's command line is the
// program path to start in, or empty.
int main(int argc, char** argv) {
    const CommandLine line = ParseCommandLine(argc, argv);
    switch (line.action) {
    case CommandAction::Help:
        std::fputs(kHelpText, stdout);
        return 0;
    case CommandAction::Version:
        std::puts("ruvimo " RUVIMO_VERSION);
        return 0;
    case CommandAction::Misuse:
        std::fprintf(stderr, "ruvimo: %s\n%s", line.complaint.c_str(), kUsageText);
        return 2;
    case CommandAction::Browse:
        break;
    }
    platform::SetInstalledHelpFolder(RUVIMO_HELP_DIR_FROM_BIN);
    std::string start = StartPath(line.path);
    return WinMain(GetModuleHandleA(nullptr), nullptr, start.data(), SW_SHOWDEFAULT);
}
