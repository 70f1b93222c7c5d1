// The program's arguments: ruvimo [--help] [--version] [--] [PATH].
#pragma once

#include <string>

enum class CommandAction {
    Browse,  // start, in path when one is given
    Help,    // print the help and end
    Version, // print the version and end
    Misuse,  // print the complaint and the usage and end with status 2
};

struct CommandLine {
    CommandAction action = CommandAction::Browse;
    std::string path;      // Browse: the one path given, else empty
    std::string complaint; // Misuse: what was wrong
};

// Options are taken in order up to "--", and the first of --help, --version or an unknown
// option decides; any other argument is a path, "-" included.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// What --help prints.
extern const char kHelpText[];
// The line a misuse prints after its complaint.
extern const char kUsageText[];
