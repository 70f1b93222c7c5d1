#include "catalog/sort_passes.h"

#include "catalog/selection_pass.h"
#include "platform/win_system.h"
#include "state/settings.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <numeric>
#include <vector>

namespace {

// Three-way order of one pass's key: negative when a's key comes first, that is when a
// candidate a beats a best b.
using KeyOrder = int (*)(const FileEntry& a, const FileEntry& b);

template <typename T> int Compare(T a, T b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

int ClassHighFirst(const FileEntry& a, const FileEntry& b) {
    return Compare(b.EntryClass, a.EntryClass);
}
int NameAToZ(const FileEntry& a, const FileEntry& b) {
    return lstrcmpiA(a.Name, b.Name);
}
int ExtAToZ(const FileEntry& a, const FileEntry& b) {
    return lstrcmpiA(a.Ext, b.Ext);
}
int SizeSmallFirst(const FileEntry& a, const FileEntry& b) {
    return Compare(a.Size, b.Size);
}
int TimeOldFirst(const FileEntry& a, const FileEntry& b) {
    return CompareFileTime(&a.WriteTime, &b.WriteTime);
}
int KindHighFirst(const FileEntry& a, const FileEntry& b) {
    return Compare(b.Kind, a.Kind);
}
template <KeyOrder order> int Reversed(const FileEntry& a, const FileEntry& b) {
    return order(b, a);
}

// The key passes after grouping; a second pass orders the records of equal first key.
struct ModeKeys {
    KeyOrder first;
    KeyOrder second;
};

// By SortMode, from SortByName to SortByKind.
constexpr ModeKeys kAscending[] = {
    {NameAToZ, nullptr},     {ExtAToZ, NameAToZ},       {SizeSmallFirst, nullptr},
    {TimeOldFirst, nullptr}, {KindHighFirst, NameAToZ},
};
constexpr ModeKeys kDescending[] = {
    {Reversed<NameAToZ>, nullptr},
    {Reversed<ExtAToZ>, Reversed<NameAToZ>},
    {Reversed<SizeSmallFirst>, nullptr},
    {Reversed<TimeOldFirst>, nullptr},
    {Reversed<KindHighFirst>, Reversed<NameAToZ>},
};
static_assert(std::size(kAscending) == SortByKind + 1 && std::size(kDescending) == SortByKind + 1);

// Ranks the records by their earlier rank, then by the key; equal pairs share a rank.
std::vector<int> Refine(const FileEntry* entries, const std::vector<int>& earlier, KeyOrder key) {
    const auto compare = [&](int a, int b) {
        if (earlier[a] != earlier[b])
            return earlier[a] < earlier[b] ? -1 : 1;
        return key(entries[a], entries[b]);
    };
    std::vector<int> sorted(earlier.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    // Merging takes fewer comparisons than std::sort, and comparing names is what costs.
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) { return compare(a, b) < 0; });
    std::vector<int> rank(earlier.size());
    int current = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0 && compare(sorted[i - 1], sorted[i]) != 0)
            ++current;
        rank[sorted[i]] = current;
    }
    return rank;
}

// Moves every record to its final position along the cycles of the permutation, with one
// spare record. order[p] is the record that belongs at p; it ends as the identity.
void ApplyOrder(FileEntry* entries, std::vector<int>& order) {
    for (int start = 0; start < static_cast<int>(order.size()); ++start) {
        if (order[start] == start)
            continue;
        const FileEntry spare = entries[start];
        int at = start;
        while (order[at] != start) {
            const int from = order[at];
            entries[at] = entries[from];
            order[at] = at;
            at = from;
        }
        entries[at] = spare;
        order[at] = at;
    }
}

} // namespace

// A key pass may only choose a record of the same class, and a second pass one of the same
// first key too, as the record at i. The passes before have made those records one run that
// starts at i, with every later record ranked after them by the keys so far; so choosing the
// leftmost lowest rank by all keys so far, over the whole rest, chooses the same record.
void SortEntryRange(FileEntry* entries, int count, int mode, bool descending) {
    if (count < 2)
        return;
    KeyOrder keys[3] = {ClassHighFirst, nullptr, nullptr};
    std::size_t passes = 1;
    if (mode >= SortByName && mode <= SortByKind) {
        const ModeKeys& mine = (descending ? kDescending : kAscending)[mode];
        keys[passes++] = mine.first;
        if (mine.second)
            keys[passes++] = mine.second;
    }
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> rank(order.size(), 0);
    for (std::size_t pass = 0; pass < passes; ++pass) {
        rank = Refine(entries, rank, keys[pass]);
        ReplaySelectionPass(order, rank);
    }
    ApplyOrder(entries, order);
}
