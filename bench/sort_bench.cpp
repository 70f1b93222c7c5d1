// Times SortEntryRange against the plain selection passes on a full table of 8192 entries and
// prints the ratio; both run here, so a busy machine slows both alike.
#include "catalog/file_kind.h"
#include "catalog/sort_passes.h"
#include "tools/plain_sort_passes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Sorter = void (*)(FileEntry*, int, int, bool);

// The entry starts zeroed and each copy stops one byte short of its field, so Name and Ext stay
// terminated; longer text is cut.
FileEntry Named(const std::string& name, std::int32_t entryClass) {
    FileEntry entry{};
    std::strncpy(entry.Name, name.c_str(), sizeof entry.Name - 1);
    const std::size_t dot = name.rfind('.');
    // Ext keeps its dot, as in ".jpg". The parent entry is left out because the last dot of ".."
    // would give it the extension ".".
    if (dot != std::string::npos && entryClass != ClassParent)
        std::strncpy(entry.Ext, name.c_str() + dot, sizeof entry.Ext - 1);
    entry.EntryClass = entryClass;
    // Right as it stands for directories and the parent; CameraFolder replaces it with the picture
    // kind for files.
    entry.Kind = entryClass;
    return entry;
}

// A camera folder: numbered pictures in a few series and extensions, bursts sharing a second,
// repeated sizes, some directories and the parent entry.
std::vector<FileEntry> CameraFolder() {
    static const char* kSeries[] = {"img_", "dsc", "holiday 2019 - ", "scan", "p"};
    static const char* kExts[] = {".jpg", ".JPG", ".jpeg", ".gif", ".bmp", ".pcx", ".tga", ""};
    // Runs parallel to kExts: the same index picks both, so an extension added to one list needs
    // its kind in the other.
    static constexpr std::int32_t kKinds[] = {KindJpeg, KindJpeg, KindJpeg,  KindGif,
                                              KindBmp,  KindPcx,  KindTarga, KindUnknown};
    // The fixed seed repeats the same sequence of numbers on every run, so results of one build
    // can be compared.
    std::mt19937 rng(8192);
    std::vector<FileEntry> entries = {Named("..", ClassParent)};
    // 120 directories draw from 90 names, so at least 30 of them repeat a name and the sorters
    // meet real ties.
    for (int d = 0; d < 120; ++d)
        entries.push_back(Named("album " + std::to_string(rng() % 90), ClassDirectory));
    while (entries.size() < kEntryCapacity) {
        const std::size_t ext = rng() % std::size(kExts);
        FileEntry entry = Named(kSeries[rng() % std::size(kSeries)] +
                                    std::to_string(1000 + rng() % 6000) + kExts[ext],
                                ClassFile);
        entry.Kind = kKinds[ext];
        // About one file in four gets exactly 65536 bytes; the others spread from 20000 to
        // 3019999.
        entry.Size = rng() % 4 == 0 ? 65536 : 20000 + rng() % 3000000;
        // FILETIME counts units of 100 ns, so 10000000 of them make a second. The times are whole
        // seconds within a span of 200000, a little over two days, and are then split into the two
        // 32-bit halves.
        const std::uint64_t time = 132000000000000000ull + (rng() % 200000) * 10000000ull;
        entry.WriteTime = {static_cast<DWORD>(time), static_cast<DWORD>(time >> 32)};
        entries.push_back(entry);
    }
    // Moves the parent and the directories away from the front, so the sorters have to bring them
    // into place themselves.
    std::shuffle(entries.begin(), entries.end(), rng);
    return entries;
}

// The quickest of a few runs, in milliseconds, each on a fresh copy of the table.
double Milliseconds(Sorter sorter, const std::vector<FileEntry>& table, int mode, int runs,
                    std::vector<FileEntry>& result) {
    double quickest = 1e300;
    for (int run = 0; run < runs; ++run) {
        // The copy is made before the clock starts. Without it, every run after the first would
        // sort a table already in order. After the last run, result holds the sorted table for
        // SameOrder.
        result = table;
        const auto start = std::chrono::steady_clock::now();
        sorter(result.data(), static_cast<int>(result.size()), mode, false);
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - start;
        quickest = std::min(quickest, spent.count());
    }
    return quickest;
}

// Both tables must have the same length, as only a's end is checked; here both are copies of one
// table. Entries alike in name, size, kind and time count as the same, so two directories of one
// name may change places unnoticed.
bool SameOrder(const std::vector<FileEntry>& a, const std::vector<FileEntry>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), [](const FileEntry& x, const FileEntry& y) {
        return std::strcmp(x.Name, y.Name) == 0 && x.Size == y.Size && x.Kind == y.Kind &&
               x.WriteTime.dwLowDateTime == y.WriteTime.dwLowDateTime &&
               x.WriteTime.dwHighDateTime == y.WriteTime.dwHighDateTime;
    });
}

} // namespace

int main() {
    const std::vector<FileEntry> table = CameraFolder();
    struct Case {
        const char* what;
        int mode;
    };
    const Case cases[] = {{"name", 0}, {"extension, then name", 1}, {"file type, then name", 4}};
    std::printf("%zu entries, ascending; quickest of several runs\n", table.size());
    std::printf("%-22s %12s %12s %10s\n", "mode", "plain ms", "fast ms", "plain/fast");
    int status = 0;
    for (const Case& c : cases) {
        std::vector<FileEntry> plainOrder, fastOrder;
        // The quickest run counts on both sides, with 3 tries for the plain passes and 30 for
        // SortEntryRange. A ratio above 1 means SortEntryRange was faster.
        const double plainMs = Milliseconds(plain::Sort, table, c.mode, 3, plainOrder);
        const double fastMs = Milliseconds(SortEntryRange, table, c.mode, 30, fastOrder);
        std::printf("%-22s %12.2f %12.3f %10.0f\n", c.what, plainMs, fastMs, plainMs / fastMs);
        if (!SameOrder(plainOrder, fastOrder)) {
            std::printf("  the orders differ\n");
            // Only a difference in order makes the exit status 1; the speed never does. The loop
            // goes on, so the remaining modes are still reported.
            status = 1;
        }
    }
    return status;
}
