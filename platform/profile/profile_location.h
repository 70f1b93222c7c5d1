// Where the profile functions find their files.
#pragma once

#include <string>

namespace platform {

// The host path of a profile file: a bare name in the Windows directory, anything else through
// the drive map. With create set, a missing Windows directory is made (mode 0700).
bool ProfileHostPath(const char* file, bool create, std::string* host);

} // namespace platform
