/*
 * Pairs records with table entries in amortised constant time: the constructor links entries of
 * equal name into chains, and each find moves that name's cursor one link along. The map's keys
 * are views of the table's own names, so the table must not change while an EntryNames lives.
 */
#include "thumbs/thumb_lookup.h"

#include "catalog/file_entry.h"

#include <cstring>
#include <utility>

char (*ThumbNames)[kThumbNameBytes] = nullptr;

EntryNames::EntryNames() : sameName_(static_cast<std::size_t>(Table.Count), -1) {
    next_.reserve(static_cast<std::size_t>(Table.Count));
    std::unordered_map<std::string_view, std::int32_t> last;
    for (std::int32_t i = 0; i < Table.Count; ++i) {
        const auto [found, added] = last.try_emplace(Table.storage[i].Name, i);
        // With entries 2, 5 and 9 of one name, next_ starts at 2 and sameName_ links 2 to 5 and 5
        // to 9, so finds give 2, 5, 9, 9.
        if (added)
            next_.emplace(Table.storage[i].Name, i);
        else
            sameName_[static_cast<std::size_t>(std::exchange(found->second, i))] = i;
    }
}

// A name that fills its 260 bytes without a terminator matches no entry, whose names end
// within theirs.
std::int32_t FindThumbEntry(EntryNames& entries, const char (&name)[kThumbNameBytes]) {
    const std::string_view key(name, strnlen(name, kThumbNameBytes));
    const auto found = entries.next_.find(key);
    if (found == entries.next_.end())
        return kNoThumbEntry;
    const std::int32_t entry = found->second;
    const std::int32_t after = entries.sameName_[static_cast<std::size_t>(entry)];
    if (after >= 0)
        found->second = after;
    return entry;
}

bool ThumbNameKnown(const char* name, std::int32_t n) {
    for (std::int32_t k = 0; k < n; ++k)
        if (ThumbNameIs(ThumbNames[k], name))
            return true;
    return false;
}
