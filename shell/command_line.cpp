/*
 * Turns the arguments into one action for main to carry out, and holds the texts it prints;
 * nothing is printed or opened here. The arguments are read once from left to right, and a
 * deciding option ends the reading at once.
 */
#include "shell/command_line.h"

#include <string_view>
#include <utility>

const char kHelpText[] =
    "Usage: ruvimo [PATH]\n"
    "Browse folders of pictures.\n"
    "\n"
    "Without PATH, Ruvimo starts in the folder it showed last. With a folder, it browses that\n"
    "folder; with a file, the file's folder, the file current. A PATH that does not exist is\n"
    "reported and Ruvimo starts as without one.\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "      --         end the options: the next argument is PATH, even if it starts with '-'\n";

const char kUsageText[] = "Usage: ruvimo [--help] [--version] [PATH]\n"
                          "Try 'ruvimo --help' for more information.\n";

namespace {

CommandLine Misuse(std::string complaint) {
    return {CommandAction::Misuse, "", std::move(complaint)};
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    int paths = 0;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (options && argument == "--") {
            // From here on everything is a path, so "-- --help" browses a folder named "--help".
            options = false;
        } else if (options && argument == "--help") {
            return {CommandAction::Help, "", ""};
        } else if (options && argument == "--version") {
            // Returns at once, so whatever follows is not examined, not even an unknown option.
            return {CommandAction::Version, "", ""};
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            // The size test lets a lone "-" through to be counted as a path.
            return Misuse("unrecognized option '" + std::string(argument) + "'");
        } else if (++paths == 1) {
            line.path = argument;
        }
    }
    // Checked only after the loop, so "a b --help" still gives the help rather than a complaint.
    if (paths > 1)
        return Misuse("more than one PATH");
    return line;
}
