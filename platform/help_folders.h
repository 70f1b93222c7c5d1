// Where the installed help files are, for WinHelpA; the program's entry says so at start.
#pragma once

#include <string>

namespace platform {

// The installed help folder: relative to the folder of the running executable (as a
// staged or moved installation keeps it), or absolute. WinHelpA looks there last.
void SetInstalledHelpFolder(std::string folder);

} // namespace platform
