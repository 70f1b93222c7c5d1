#include "thumbs/thumb_lookup.h"

#include "state/shell_state.h"

#include <cstring>

EntryNames::EntryNames() {
    first_.reserve(static_cast<std::size_t>(Table.Count));
    for (std::int32_t i = 0; i < Table.Count; ++i)
        first_.emplace(Table.storage[i].Name, i);
}

// A name that fills its 260 bytes without a terminator matches no entry, whose names end
// within theirs.
std::int32_t FindThumbEntry(const EntryNames& entries, const char (&name)[kThumbNameBytes]) {
    const std::string_view key(name, strnlen(name, kThumbNameBytes));
    const auto found = entries.first_.find(key);
    return found == entries.first_.end() ? kNoThumbEntry : found->second;
}

bool ThumbNameKnown(const char* name, std::int32_t n) {
    for (std::int32_t k = 0; k < n; ++k)
        if (ThumbNameIs(Shell.ThumbNames[k], name))
            return true;
    return false;
}
