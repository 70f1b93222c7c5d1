// Scanning a directory of 8192 files into the entry table, against a plain
// opendir/readdir/stat loop over the same directory in the same run.
#include "catalog/directory_scan.h"
#include "catalog/file_entry.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A fresh directory of small files is read by two scanners in turn, and the best time of each
// gives the ratio. ScanDirectory takes no argument, so the drive mapping, the current directory
// and the entry table's storage must all be in place before it is called.
constexpr int kFiles = 8192;
constexpr int kRuns = 15;

std::string MakeDirectory() {
    char pattern[] = "/tmp/ruvimo-scan-XXXXXX";
    std::string dir = mkdtemp(pattern);
    for (int i = 0; i < kFiles; ++i) {
        char name[64];
        // 7919 is odd and 8192 a power of two, so each number comes up exactly once but out of
        // order: 0, 7919, 7646 and so on.
        std::snprintf(name, sizeof name, "%s/Photo_%05d.JPG", dir.c_str(), (i * 7919) % kFiles);
        int fd = open(name, O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0) {
            (void)!write(fd, name, 16);
            close(fd);
        }
    }
    return dir;
}

struct PlainEntry {
    std::string name;
    off_t size;
    time_t writeTime;
    bool directory;
};

void PlainScan(const std::string& dir, std::vector<PlainEntry>* out) {
    // Clearing keeps the vector's memory, so later runs need not grow it again.
    out->clear();
    DIR* d = opendir(dir.c_str());
    int fd = dirfd(d);
    while (dirent* e = readdir(d)) {
        struct stat st;
        // Looking names up relative to the open directory avoids building paths. The entries . and
        // .. are counted too.
        if (fstatat(fd, e->d_name, &st, 0) == 0)
            out->push_back({e->d_name, st.st_size, st.st_mtime, S_ISDIR(st.st_mode)});
    }
    closedir(d);
}

template <typename F> double BestSeconds(F run) {
    double best = 1e30;
    for (int i = 0; i < kRuns; ++i) {
        auto start = std::chrono::steady_clock::now();
        run();
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = took.count() < best ? took.count() : best;
    }
    return best;
}

} // namespace

int main() {
    std::string dir = MakeDirectory();
    setenv("RUVIMO_DRIVES", ("c=" + dir).c_str(), 1);
    SetCurrentDirectoryA("c:\\");
    Table.storage = static_cast<FileEntry*>(std::calloc(kEntryCapacity, sizeof(FileEntry)));

    std::vector<PlainEntry> plain;
    double plainSeconds = BestSeconds([&] { PlainScan(dir, &plain); });
    double scanSeconds = BestSeconds([] { ScanDirectory(); });
    std::printf("entries: scan %d, plain loop %zu\n", Table.Count, plain.size());
    std::printf("plain opendir/readdir/stat loop: %.2f ms\n", plainSeconds * 1e3);
    std::printf("ScanDirectory:                   %.2f ms\n", scanSeconds * 1e3);
    std::printf("ratio scan / plain: %.2f\n", scanSeconds / plainSeconds);
    std::filesystem::remove_all(dir);
    return 0;
}
