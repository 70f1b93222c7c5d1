/*
 * Matches a name from left to right, going back only to the latest star, and gives a pattern
 * ending in ".*" a second try without that ending.
 */
#include "platform/files/path_wildcard.h"

#include "platform/files/path_case.h"

namespace platform {

namespace {

// Iterative matching with one backtrack point: linear in practice, never exponential.
bool MatchGlob(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            // The star takes one more character and the rest is retried: "*ab" on "aab" fails at
            // the second 'a', restarts there and matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over match the empty rest.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool HasWildcards(std::string_view pattern) {
    return pattern.find_first_of("*?") != std::string_view::npos;
}

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
    if (MatchGlob(pattern, name))
        return true;
    // "*.*" fails on "readme", which has no dot, but "*" matches it.
    return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
           MatchGlob(pattern.substr(0, pattern.size() - 2), name);
}

} // namespace platform
