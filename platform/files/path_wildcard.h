// Wildcard patterns of directory searches.
#pragma once

#include <string_view>

namespace platform {

bool HasWildcards(std::string_view pattern);

// '*' matches any run of characters, '?' exactly one; letters match without regard to case. A
// pattern ending in ".*" also matches names without that part, so "*.*" matches every name.
bool MatchesWildcard(std::string_view pattern, std::string_view name);

} // namespace platform
