/*
 * Tests SortEntryRange in two ways: against orders worked out by hand, and against plain::Sort, a
 * simple reference, on random tables. Small builders make the entries, Fast and Plain each sort a
 * copy, and the results are compared by name or by every field the sort reads. Where equal entries
 * end up is part of what is checked, so a stable sort would not pass.
 */
#include "catalog/sort_passes.h"

#include "catalog/file_kind.h"
#include "tools/plain_sort_passes.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Mode 5 orders by no key; parent and directories are still moved to the front.
constexpr int kNoSort = 5;

// A record as the scan fills it: the extension from the last dot with its case, cut after 6.
FileEntry Entry(const std::string& name, std::int32_t entryClass = ClassFile) {
    // The entry starts as zeros and each copy below leaves the last byte alone, so a name or
    // extension that is cut still ends in a zero.
    FileEntry entry{};
    std::strncpy(entry.Name, name.c_str(), sizeof entry.Name - 1);
    // Only the last dot counts, so "a.b.c" gets ".c". The name ".." is left out, or it would get
    // "." as its extension.
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && name != "..")
        std::strncpy(entry.Ext, name.c_str() + dot, sizeof entry.Ext - 1);
    entry.EntryClass = entryClass;
    entry.Kind = entryClass == ClassFile ? KindUnknown : entryClass; // 1 directory, 2 parent
    return entry;
}

FileEntry Sized(const std::string& name, std::uint32_t size) {
    FileEntry entry = Entry(name);
    entry.Size = size;
    return entry;
}

FileEntry OfKind(const std::string& name, std::int32_t kind) {
    FileEntry entry = Entry(name);
    entry.Kind = kind;
    return entry;
}

std::vector<std::string> NamesOf(const std::vector<FileEntry>& entries) {
    std::vector<std::string> names;
    for (const FileEntry& entry : entries)
        names.emplace_back(entry.Name);
    return names;
}

// Takes the entries by value, so the caller's table keeps its order and can be sorted again in
// another mode. Plain does the same, and both must start from the same order because the places of
// equal entries depend on it.
std::vector<FileEntry> Fast(std::vector<FileEntry> entries, int mode, bool descending) {
    SortEntryRange(entries.data(), static_cast<int>(entries.size()), mode, descending);
    return entries;
}

std::vector<FileEntry> Plain(std::vector<FileEntry> entries, int mode, bool descending) {
    plain::Sort(entries.data(), static_cast<int>(entries.size()), mode, descending);
    return entries;
}

// The worked examples hold for the plain passes, which shows the reference reads the rules
// right, and for the fast sort.
void ExpectOrder(const std::vector<FileEntry>& entries, int mode, bool descending,
                 const std::vector<std::string>& expected) {
    SCOPED_TRACE("mode " + std::to_string(mode) + (descending ? " descending" : " ascending"));
    EXPECT_EQ(NamesOf(Plain(entries, mode, descending)), expected);
    EXPECT_EQ(NamesOf(Fast(entries, mode, descending)), expected);
}

TEST(SortPasses, NoSortStillGroups) {
    // Grouping does not keep the order of the files. Exchanging a with b gives b a c d, then a
    // with d gives b d c a, which is the expected result; a stable grouping would end in a, c.
    ExpectOrder({Entry("a"), Entry("b", ClassDirectory), Entry("c"), Entry("d", ClassDirectory)},
                kNoSort, false, {"b", "d", "c", "a"});
}

TEST(SortPasses, EqualSizesDoNotKeepTheirOrder) {
    // Exchanging x with y puts the smallest first and leaves z ahead of x; a stable sort would
    // give y, x, z.
    ExpectOrder({Sized("x", 10), Sized("z", 10), Sized("y", 5)}, 2, false, {"y", "z", "x"});
}

TEST(SortPasses, SizesCompareUnsigned) {
    // Read as signed, 0x80000000 would be negative and come before 1.
    ExpectOrder({Sized("big", 0x80000000u), Sized("small", 1)}, 2, false, {"small", "big"});
}

TEST(SortPasses, ParentThenDirectoriesThenFilesInEveryOrder) {
    // Files that would lead by every key, a directory, and the parent entry last.
    std::vector<FileEntry> entries = {Sized("0", 4000000000u), Sized(".a", 0),
                                      Entry("zz", ClassDirectory), Entry("..", ClassParent)};
    entries[0].WriteTime = {0xFFFFFFFF, 0xFFFFFFFF};
    entries[1].Kind = KindNoReader;
    // The range goes one step past the modes 0 to 5 on either side, so grouping is also required
    // for a mode with no key of its own.
    for (int mode = -1; mode <= 6; ++mode)
        for (bool descending : {false, true}) {
            SCOPED_TRACE(mode);
            const std::vector<std::string> names = NamesOf(Fast(entries, mode, descending));
            // Only the first two places are checked, since the order of the two files behind them
            // depends on the mode.
            EXPECT_EQ(names[0], "..");
            EXPECT_EQ(names[1], "zz");
        }
}

TEST(SortPasses, ExtensionsIgnoreCaseThenOrderByName) {
    const std::vector<FileEntry> entries = {Entry("b.JPG"), Entry("c.gif"), Entry("readme"),
                                            Entry("a.jpg"), Entry("d.Gif")};
    // An empty extension comes first. ".gif" and ".Gif" are equal, so the names decide between c
    // and d; in descending order the names turn round as well.
    ExpectOrder(entries, 1, false, {"readme", "c.gif", "d.Gif", "a.jpg", "b.JPG"});
    ExpectOrder(entries, 1, true, {"b.JPG", "a.jpg", "d.Gif", "c.gif", "readme"});
}

TEST(SortPasses, FileTypeRunsKindsAgainstTheSettingAndNamesWithIt) {
    const std::vector<FileEntry> entries = {
        OfKind("tool.exe", KindIcons), OfKind("b.jpg", KindJpeg), OfKind("notes", KindUnknown),
        OfKind("p.ppm", KindPpm),      OfKind("a.jpg", KindJpeg), OfKind("c.jpg", KindJpeg)};
    // With descending off the kinds run from high to low, while names within a kind rise: a, b, c.
    // Turning it on reverses both.
    ExpectOrder(entries, 4, false, {"p.ppm", "a.jpg", "b.jpg", "c.jpg", "tool.exe", "notes"});
    ExpectOrder(entries, 4, true, {"notes", "tool.exe", "c.jpg", "b.jpg", "a.jpg", "p.ppm"});
}

TEST(SortPasses, NamesIgnoreCaseAndDatesCompareAllBits) {
    // Comparing by character code would put C ahead of a_, as capitals come before small letters
    // in ASCII.
    ExpectOrder({Entry("b"), Entry("A"), Entry("a_"), Entry("C")}, 0, false, {"A", "a_", "b", "C"});
    std::vector<FileEntry> dated = {Entry("new"), Entry("old"), Entry("mid")};
    // The first number is the low half of the time and the second the high half. "old" has the
    // largest low half but a high half of 0, so a comparison that looked at the low half first
    // would put it last.
    dated[0].WriteTime = {0, 2};
    dated[1].WriteTime = {0xFFFFFFFF, 0};
    dated[2].WriteTime = {5, 1};
    ExpectOrder(dated, 3, false, {"old", "mid", "new"});
    ExpectOrder(dated, 3, true, {"new", "mid", "old"});
}

TEST(SortPasses, EmptyAndSingleEntryLeftUnchanged) {
    // With a count of 0 the pointer may be null and must not be read.
    SortEntryRange(nullptr, 0, 0, false);
    FileEntry one = Entry("only.jpg");
    one.PicWidth = 7;
    SortEntryRange(&one, 1, 1, true);
    EXPECT_STREQ(one.Name, "only.jpg");
    EXPECT_EQ(one.PicWidth, 7);
}

// Many equal keys, so that where equal records end up is tested, and unsigned sizes, 64-bit
// times and negative kinds, so that the comparisons are tested.
FileEntry RandomEntry(std::mt19937& rng, int tag) {
    // So few letters make repeated names likely, names that differ only in case, and extensions
    // from the dots.
    static constexpr char kLetters[] = "aAbB._";
    static constexpr std::uint32_t kSizes[] = {0, 1, 2, 0x80000000u};
    static constexpr FILETIME kTimes[] = {{0, 0}, {5, 0}, {0, 1}, {0xFFFFFFFF, 0}, {5, 1}};
    std::string name;
    // The length is drawn once, 1 to 4; the loop has no step because each added letter brings
    // name.size() closer to it.
    for (unsigned length = 1 + rng() % 4; name.size() < length;)
        name += kLetters[rng() % (sizeof kLetters - 1)];
    FileEntry entry = Entry(name, rng() % 3 == 0 ? ClassDirectory : ClassFile);
    entry.Size = kSizes[rng() % std::size(kSizes)];
    entry.WriteTime = kTimes[rng() % std::size(kTimes)];
    // Gives kinds from -1 to 10. The cast comes before the subtraction so that a drawn 0 becomes
    // -1 in signed arithmetic.
    entry.Kind = static_cast<std::int32_t>(rng() % 12) - 1;
    // The sort does not order by the picture width, so it can carry the entry's starting place.
    entry.PicWidth = tag;
    return entry;
}

std::vector<FileEntry> RandomTable(std::mt19937& rng, int count) {
    std::vector<FileEntry> entries;
    for (int tag = 0; tag < count; ++tag)
        entries.push_back(RandomEntry(rng, tag));
    // About half of the tables get one parent, at a random place and with its random name, so its
    // class and kind alone mark it. The test of count comes first because an empty table would
    // make the modulo divide by zero.
    if (count > 0 && rng() % 2 == 0) {
        FileEntry& parent = entries[rng() % entries.size()];
        parent.EntryClass = ClassParent;
        parent.Kind = KindParent;
    }
    return entries;
}

// Every field the sort reads, and the tag that tells equal records apart.
using Fields = std::tuple<int, std::string, std::string, std::uint32_t, std::int32_t, std::int32_t,
                          DWORD, DWORD>;

std::vector<Fields> FieldsOf(const std::vector<FileEntry>& entries) {
    std::vector<Fields> fields;
    for (const FileEntry& e : entries)
        fields.emplace_back(e.PicWidth, e.Name, e.Ext, e.Size, e.Kind, e.EntryClass,
                            e.WriteTime.dwLowDateTime, e.WriteTime.dwHighDateTime);
    return fields;
}

TEST(SortPasses, MatchesPlainPassesOnRandomTables) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        // Seeds 1 to 39 give 0 to 300 entries, and seed 40 gives one large table of 1500. The
        // generator is seeded with the number itself, so a failing table can be made again from
        // the seed in the trace.
        const int count = seed == 40 ? 1500 : static_cast<int>(rng() % 301);
        const std::vector<FileEntry> entries = RandomTable(rng, count);
        for (int mode = 0; mode <= 6; ++mode)
            for (bool descending : {false, true}) {
                SCOPED_TRACE("seed " + std::to_string(seed) + " mode " + std::to_string(mode) +
                             (descending ? " descending" : " ascending"));
                // Compares the tags too, so two equal entries in exchanged places count as a
                // difference. The first mismatch ends the test, with seed, mode and direction in
                // the trace.
                ASSERT_EQ(FieldsOf(Fast(entries, mode, descending)),
                          FieldsOf(Plain(entries, mode, descending)));
            }
    }
}

} // namespace
