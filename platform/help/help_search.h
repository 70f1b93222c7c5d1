// Where WinHelpA looks for a help file: the current directory, then beside the executable,
// then in the installed help folder.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct HelpFileSearch {
    std::string found;               // the host path of the file; empty when none was found
    std::vector<std::string> places; // the folders looked in, in order, as a user reads them
};

// A bare name is looked for in every place, a path only where it points.
HelpFileSearch FindHelpFile(const char* name);

} // namespace platform
