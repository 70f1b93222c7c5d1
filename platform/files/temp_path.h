// The host path of the user's private temporary directory (the folder GetTempPathA answers),
// whether or not it exists yet.
#pragma once

#include <string>

namespace platform {

std::string PrivateTempHostPath();

} // namespace platform
