// The sort passes done the plain way: selection sorts in place over whole records, each with
// its rule for when candidate j beats the best so far. The reference the fast sort must match:
// the sort tests compare with it, and the sort benchmark times against it.
#pragma once

#include "catalog/file_entry.h"
#include "platform/win_system.h"

#include <utility>

namespace plain {

using Beats = bool (*)(const FileEntry& j, const FileEntry& best);

// Beats must be strict, so that the first of equal candidates wins. The swap can still carry a
// record past its equals: sizes 5 (a), 5 (b), 3 under SizeUp become 3, 5 (b), 5 (a). A sort that
// is to match this one has to give the same order of ties. A count of 0 does nothing.
inline void Pass(FileEntry* entries, int count, Beats beats) {
    for (int i = 0; i < count; ++i) {
        int best = i;
        for (int j = i; j < count; ++j)
            if (beats(entries[j], entries[best]))
                best = j;
        if (best > i)
            std::swap(entries[i], entries[best]);
    }
}

// Every rule but Grouping asks this first. Once the classes are grouped, only a record of the
// class at position i can win that position, so later passes swap within a class and leave the
// groups whole.
inline bool SameClass(const FileEntry& j, const FileEntry& b) {
    return j.EntryClass == b.EntryClass;
}
// lstrcmpiA ignores case, so names that differ only in case tie.
inline int Names(const FileEntry& j, const FileEntry& b) {
    return lstrcmpiA(j.Name, b.Name);
}
inline int Exts(const FileEntry& j, const FileEntry& b) {
    return lstrcmpiA(j.Ext, b.Ext);
}
// CompareFileTime gives exactly -1, 0 or 1, which TimeUp and TimeDown test for.
inline LONG Times(const FileEntry& j, const FileEntry& b) {
    return CompareFileTime(&j.WriteTime, &b.WriteTime);
}

// The higher EntryClass comes first, in both directions.
inline bool Grouping(const FileEntry& j, const FileEntry& b) {
    return j.EntryClass > b.EntryClass;
}
inline bool NameUp(const FileEntry& j, const FileEntry& b) {
    return SameClass(j, b) && Names(j, b) < 0;
}
inline bool NameDown(const FileEntry& j, const FileEntry& b) {
    return SameClass(j, b) && Names(j, b) > 0;
}
inline bool ExtUp(const FileEntry& j, const FileEntry& b) {
    return SameClass(j, b) && Exts(j, b) < 0;
}
inline bool ExtDown(const FileEntry& j, const FileEntry& b) {
    return SameClass(j, b) && Exts(j, b) > 0;
}
// Asking for equal Ext keeps the runs the Ext pass made: c.bmp, b.png, a.png becomes c.bmp, a.png,
// b.png, since neither png can beat the bmp.
inline bool SameExtNameUp(const FileEntry& j, const FileEntry& b) {
    return SameClass(j, b) && Exts(j, b) == 0 && Names(j, b) < 0;
}
inline bool SameExtNameDown(const FileEntry& j, const FileEntry& b) {
    return SameClass(j, b) && Exts(j, b) == 0 && Names(j, b) > 0;
}
inline bool SizeUp(const FileEntry& j, const FileEntry& b) {
    return SameClass(j, b) && j.Size < b.Size;
}
inline bool SizeDown(const FileEntry& j, const FileEntry& b) {
    return SameClass(j, b) && j.Size > b.Size;
}
inline bool TimeUp(const FileEntry& j, const FileEntry& b) {
    return SameClass(j, b) && Times(j, b) == -1;
}
inline bool TimeDown(const FileEntry& j, const FileEntry& b) {
    return SameClass(j, b) && Times(j, b) == 1;
}
inline bool KindHighFirst(const FileEntry& j, const FileEntry& b) {
    return SameClass(j, b) && j.Kind > b.Kind;
}
inline bool KindLowFirst(const FileEntry& j, const FileEntry& b) {
    return SameClass(j, b) && j.Kind < b.Kind;
}
inline bool SameKindNameUp(const FileEntry& j, const FileEntry& b) {
    return SameClass(j, b) && j.Kind == b.Kind && Names(j, b) < 0;
}
inline bool SameKindNameDown(const FileEntry& j, const FileEntry& b) {
    return SameClass(j, b) && j.Kind == b.Kind && Names(j, b) > 0;
}

// The passes after grouping, per mode (0 to 4) and direction; second may be null.
struct Passes {
    Beats first;
    Beats second;
};
// Indexed by mode: 0 name, 1 Ext, 2 size, 3 time, 4 Kind. Ascending puts the higher Kind first,
// descending the lower.
inline constexpr Passes kAscending[] = {
    {NameUp, nullptr}, {ExtUp, SameExtNameUp},          {SizeUp, nullptr},
    {TimeUp, nullptr}, {KindHighFirst, SameKindNameUp},
};
inline constexpr Passes kDescending[] = {
    {NameDown, nullptr}, {ExtDown, SameExtNameDown},       {SizeDown, nullptr},
    {TimeDown, nullptr}, {KindLowFirst, SameKindNameDown},
};

// The order of passes matters: grouping first, since the others compare only within a class, then
// the main key, then names among its ties.
inline void Sort(FileEntry* entries, int count, int mode, bool descending) {
    Pass(entries, count, Grouping);
    // A mode outside the tables leaves the entries grouped by class only.
    if (mode < 0 || mode > 4)
        return;
    const Passes& passes = (descending ? kDescending : kAscending)[mode];
    Pass(entries, count, passes.first);
    if (passes.second)
        Pass(entries, count, passes.second);
}

} // namespace plain
