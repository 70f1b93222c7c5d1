#include "platform/win_system.h"

namespace {

// Letters fold to lower case, so '_' and the other marks between 'Z' and 'a' sort before
// letters, as in the platform's collation.
unsigned Folded(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'A' && byte <= 'Z') ? byte + ('a' - 'A') : byte;
}

} // namespace

int lstrcmpiA(LPCSTR first, LPCSTR second) {
    if (!first || !second) // a missing string sorts before any string
        return first ? 1 : (second ? -1 : 0);
    for (;; ++first, ++second) {
        const unsigned a = Folded(*first);
        const unsigned b = Folded(*second);
        if (a != b)
            return a < b ? -1 : 1;
        if (a == 0)
            return 0;
    }
}
