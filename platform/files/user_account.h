// The account the program runs as, from the user database, for when the environment does
// not name the home directory or the user.
#pragma once

#include <string>

namespace platform {

// The account's home directory and login name; "" when the database has no entry.
std::string AccountHome();
std::string AccountName();

} // namespace platform
