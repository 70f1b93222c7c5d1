// Directory searches: order, the "." and ".." entries, attributes, times, sizes, patterns.
#include "platform/win_files.h"
#include "tests/driver/sandbox.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using testdrv::Sandbox;

// Makes files, directories and links with POSIX calls in a sandbox, then checks what
// FindFirstFileA and FindNextFileA report for them. Search runs a pattern to its end and collects
// names and attributes, Names reduces that to names, and FindOne returns the full data of the
// first match. Home gives the host's path for an entry, while the patterns use the program's
// spelling, so Home("Sub") and c:\sub are the same directory. Each test has a fixture and sandbox
// of its own, so listings hold just what that test made.
struct Found {
    std::string name;
    DWORD attributes;
};

std::vector<Found> Search(const char* pattern) {
    std::vector<Found> found;
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA(pattern, &data);
    // Without a match there is no handle to close, and the caller gets an empty list.
    if (search == INVALID_HANDLE_VALUE)
        return found;
    // FindFirstFileA has already delivered an entry, which must be stored before the next is asked
    // for.
    do
        found.push_back({data.cFileName, data.dwFileAttributes});
    while (FindNextFileA(search, &data));
    EXPECT_TRUE(FindClose(search));
    return found;
}

std::vector<std::string> Names(const char* pattern) {
    std::vector<std::string> names;
    for (const Found& f : Search(pattern))
        names.push_back(f.name);
    return names;
}

WIN32_FIND_DATAA FindOne(const char* path) {
    // Zeroed, so that a failed search still returns defined values after the expectation has been
    // reported.
    WIN32_FIND_DATAA data{};
    HANDLE search = FindFirstFileA(path, &data);
    EXPECT_NE(search, INVALID_HANDLE_VALUE) << path;
    if (search != INVALID_HANDLE_VALUE)
        FindClose(search);
    return data;
}

class FilesFind : public ::testing::Test {
  protected:
    std::string Home(const std::string& name) const { return sandbox.Home() + "/" + name; }
    Sandbox sandbox;
};

TEST_F(FilesFind, SubdirectoryListsDotsThenNamesSortedIgnoringCase) {
    ASSERT_EQ(mkdir(Home("Sub").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(Home("Sub/C").c_str(), 0755), 0);
    for (const char* name : {"b.txt", "A.txt", "_under", ".hidden", "a.TXT"})
        Sandbox::WriteFile(Home("Sub/") + name, "x");
    // "_under" comes last because names compare as if in upper case: "_" is 0x5F, above "C" at
    // 0x43 but below "c" at 0x63. "A.txt" and "a.TXT" are equal when case is ignored, and the
    // capital comes first.
    std::vector<std::string> expected = {".",     "..",    ".hidden", "A.txt",
                                         "a.TXT", "b.txt", "C",       "_under"};
    EXPECT_EQ(Names("c:\\sub\\*.*"), expected);
    // Patterns without a directory search the current one. "*.*" also lists "C" and "_under",
    // which have no dot, so it matches the same names as "*".
    ASSERT_TRUE(SetCurrentDirectoryA("c:\\sub"));
    EXPECT_EQ(Names("*.*"), expected);
    EXPECT_EQ(Names("*"), expected);
}

TEST_F(FilesFind, DriveRootHasNoDotEntries) {
    EXPECT_EQ(FindFirstFileA("c:\\*.*", nullptr), INVALID_HANDLE_VALUE);
    WIN32_FIND_DATAA data;
    // A subdirectory would at least give "."; the root has no such entry, so an empty one makes
    // the first call fail.
    EXPECT_EQ(FindFirstFileA("c:\\*.*", &data), INVALID_HANDLE_VALUE) << "an empty root";
    Sandbox::WriteFile(Home("one"), "1");
    EXPECT_EQ(Names("c:\\*.*"), std::vector<std::string>{"one"});
}

TEST_F(FilesFind, AttributesSayDirectoryReadOnlyAndHidden) {
    ASSERT_EQ(mkdir(Home("dir").c_str(), 0755), 0);
    Sandbox::WriteFile(Home("dir/plain"), "x");
    Sandbox::WriteFile(Home("dir/locked"), "x");
    ASSERT_EQ(chmod(Home("dir/locked").c_str(), 0444), 0);
    Sandbox::WriteFile(Home("dir/.dotfile"), "x");
    ASSERT_EQ(mkdir(Home("dir/sub").c_str(), 0755), 0);
    // Listed in the order the search returns, as the loop compares by position. Directories carry
    // their own flag without the archive one.
    const struct {
        const char* name;
        DWORD attributes;
    } expected[] = {
        {".", FILE_ATTRIBUTE_DIRECTORY},
        {"..", FILE_ATTRIBUTE_DIRECTORY},
        {".dotfile", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN},
        {"locked", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY},
        {"plain", FILE_ATTRIBUTE_ARCHIVE},
        {"sub", FILE_ATTRIBUTE_DIRECTORY},
    };
    std::vector<Found> found = Search("c:\\dir\\*.*");
    // Must stop the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(found.size(), std::size(expected));
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].name, expected[i].name);
        EXPECT_EQ(found[i].attributes, expected[i].attributes) << found[i].name;
    }
}

TEST_F(FilesFind, TimesAreUtcFileTimes) {
    Sandbox::WriteFile(Home("timed"), "x");
    const timespec times[2] = {{1600000000, 0}, {1700000000, 123456789}}; // access, write
    ASSERT_EQ(utimensat(AT_FDCWD, Home("timed").c_str(), times, 0), 0);
    // File times count steps of 100 ns from the start of 1601; this is the count at the start of
    // 1970.
    constexpr std::uint64_t kUnixEpochAsFileTime = 116444736000000000ull;
    auto fileTime = [](const FILETIME& t) {
        // Widened before the shift, because shifting a 32-bit value by 32 is undefined.
        return (std::uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime;
    };
    WIN32_FIND_DATAA data = FindOne("c:\\TIMED");
    // 1700000000 s is 17000000000000000 steps, and 123456789 ns adds 1234567; the last 89 ns are
    // less than a step and are dropped.
    EXPECT_EQ(fileTime(data.ftLastWriteTime), kUnixEpochAsFileTime + 17000000001234567ull);
    EXPECT_EQ(fileTime(data.ftLastAccessTime), kUnixEpochAsFileTime + 16000000000000000ull);
}

TEST_F(FilesFind, SizesSplitIntoHalves) {
    int fd = open(Home("sparse").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    // The cast comes before the shift because 5 << 30 does not fit in an int.
    ASSERT_EQ(ftruncate(fd, (off_t{5} << 30) + 7), 0) << "5 GiB and 7 bytes, sparse";
    close(fd);
    WIN32_FIND_DATAA data = FindOne("c:\\sparse");
    // 5 GiB is 4 GiB plus 1 GiB. The 4 GiB is 2^32 and becomes the 1 in the high half, leaving
    // 2^30 + 7 in the low half.
    EXPECT_EQ(data.nFileSizeHigh, 1u);
    EXPECT_EQ(data.nFileSizeLow, (1u << 30) + 7);
    ASSERT_EQ(mkdir(Home("dir").c_str(), 0755), 0);
    data = FindOne("c:\\dir");
    EXPECT_EQ(data.nFileSizeHigh | data.nFileSizeLow, 0u) << "directories have no size";
}

TEST_F(FilesFind, PatternsMatchIgnoringCase) {
    for (const char* name : {"Photo.JPG", "photo2.jpeg", "noext", "a.b.jpg"})
        Sandbox::WriteFile(Home(name), "x");
    // In "PHOTO?.*" the "?" takes the 2 of "photo2.jpeg", while "Photo.JPG" has no character to
    // spare before its dot. "noext.*" matches a name without a dot, and "c:*o*" has no backslash,
    // so it searches the current directory of the drive.
    const struct {
        const char* pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"c:\\*.jpg", {"a.b.jpg", "Photo.JPG"}},
        {"c:\\PHOTO?.*", {"photo2.jpeg"}},
        {"c:\\*.*", {"a.b.jpg", "noext", "Photo.JPG", "photo2.jpeg"}},
        {"c:\\noext.*", {"noext"}},
        {"c:*o*", {"noext", "Photo.JPG", "photo2.jpeg"}},
        {"c:\\photo.jpg", {"Photo.JPG"}}, // a plain name gives the entry as spelt
        {"c:\\missing.jpg", {}},
        {"c:\\nodir\\*.*", {}},
        {"c:\\", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(c.pattern), c.names) << c.pattern;
}

TEST_F(FilesFind, LinksReportTheirTargetsAndFifosAreNotOpened) {
    ASSERT_EQ(mkdir(Home("dir").c_str(), 0755), 0);
    Sandbox::WriteFile(Home("file"), "12345");
    // The targets are relative, so they resolve from the directory that holds the links.
    ASSERT_EQ(symlink("dir", Home("to-dir").c_str()), 0);
    ASSERT_EQ(symlink("file", Home("to-file").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", Home("dangling").c_str()), 0);
    ASSERT_EQ(mkfifo(Home("fifo").c_str(), 0644), 0);

    EXPECT_EQ(FindOne("c:\\to-dir").dwFileAttributes, DWORD{FILE_ATTRIBUTE_DIRECTORY});
    EXPECT_EQ(FindOne("c:\\to-file").nFileSizeLow, 5u);
    // There is no target to describe, yet the link is still found, as an empty entry that is not a
    // directory.
    WIN32_FIND_DATAA dangling = FindOne("c:\\dangling");
    EXPECT_EQ(dangling.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_EQ(dangling.nFileSizeLow, 0u);
    // Opening a FIFO for reading normally waits for a writer, so a search that opened it would
    // hang here.
    WIN32_FIND_DATAA fifo = FindOne("c:\\fifo");
    EXPECT_EQ(fifo.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_EQ(fifo.nFileSizeLow, 0u);
    EXPECT_EQ(Names("c:\\*"),
              (std::vector<std::string>{"dangling", "dir", "fifo", "file", "to-dir", "to-file"}));
}

TEST_F(FilesFind, NamesTheProgramCannotWriteAreLeftOut) {
    for (const char* name : {"back\\slash", "c:drive", "x:", "ok:colon"})
        Sandbox::WriteFile(Home(name), "x");
    // A backslash separates directories, and one letter with a colon reads as a drive, so the
    // first three names cannot be spelt in a path. "ok:colon" has two letters before its colon and
    // stays.
    EXPECT_EQ(Names("c:\\*.*"), std::vector<std::string>{"ok:colon"});
}

TEST_F(FilesFind, ClosedAndForeignHandlesFail) {
    Sandbox::WriteFile(Home("a"), "x");
    Sandbox::WriteFile(Home("b"), "x");
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA("c:\\*", &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    // The first call delivered one of the two entries, so this one gets the second.
    EXPECT_TRUE(FindNextFileA(search, &data));
    EXPECT_FALSE(FindNextFileA(search, &data)) << "two entries only";
    // Running out of entries does not close the search; the handle stays valid until this call,
    // and the same calls fail after it.
    EXPECT_TRUE(FindClose(search));
    EXPECT_FALSE(FindNextFileA(search, &data));
    EXPECT_FALSE(FindClose(search));
    EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
    EXPECT_FALSE(FindNextFileA(nullptr, &data));
}

} // namespace
