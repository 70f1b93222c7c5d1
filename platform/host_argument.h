// Host paths the program is handed from outside, as on its command line.
#pragma once

#include <string>

namespace platform {

// The program path (drive letter, backslashes) of the existing file or folder at host, a host
// path absolute or relative to the working directory, on the deepest mapped drive that holds
// it. "." and ".." mean what they mean to the host, also past symbolic links. False, with the
// reason in error, when it does not exist or cannot be reached, lies on no mapped drive, or
// its program path would not fit MAX_PATH.
bool ProgramPathOfHostArgument(const char* host, std::string* path, std::string* error);

} // namespace platform
