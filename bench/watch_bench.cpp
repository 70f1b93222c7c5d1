// How soon the list shows a file that another process creates in the browsed directory:
// from the file's creation to the list row painted, median and worst of 50, against a bare
// inotify watch on the same directory in the same run (the least any watcher can take).
// Also how long entering a directory takes when its subtree is large: the host root, and a
// folder of 3000 folders (watching them is bounded; the interface waits for it).
#include "catalog/enter_directory.h"
#include "catalog/file_entry.h"
#include "shell/startup.h"
#include "state/shell_state.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSamples = 50;
constexpr int kListed = 500;       // files in the browsed directory besides the new ones
constexpr int kFolders = 3000;     // in the folder of folders
constexpr UINT_PTR kHeartbeat = 1; // wakes the loop, so that a lost update cannot hang

std::int64_t Now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
}

double Milliseconds(std::int64_t nanoseconds) {
    return static_cast<double>(nanoseconds) / 1e6;
}

// Another process that creates a file in dir for each name it is sent, and answers with the
// moment it began to.
struct Creator {
    int request = -1;
    int answer = -1;

    void Start(const std::string& dir) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            std::exit(1);
        if (fork() == 0) {
            // Only the parent writes requests: the child sees their end when the parent ends.
            close(toChild[1]);
            close(fromChild[0]);
            char name[64];
            while (read(toChild[0], name, sizeof name) == sizeof name) {
                const std::int64_t at = Now();
                const int fd = open((dir + "/" + name).c_str(), O_CREAT | O_WRONLY, 0644);
                (void)!write(fd, "new\n", 4);
                close(fd);
                (void)!write(fromChild[1], &at, sizeof at);
            }
            _exit(0);
        }
        close(toChild[0]);
        close(fromChild[1]);
        request = toChild[1];
        answer = fromChild[0];
    }

    // The moment the file was created.
    std::int64_t Create(const char* file) {
        char name[64] = {};
        std::snprintf(name, sizeof name, "%s", file);
        (void)!write(request, name, sizeof name);
        std::int64_t at = 0;
        (void)!read(answer, &at, sizeof at);
        return at;
    }
};

bool Listed(const char* name) {
    for (int i = 0; i < Table.Count; ++i)
        if (std::strcmp(Table.storage[i].Name, name) == 0)
            return true;
    return false;
}

// Runs the loop until the list has painted a row for name; the moment it had, or 0 after 5 s.
std::int64_t WaitForRow(const char* name) {
    const std::int64_t deadline = Now() + 5000000000;
    MSG msg;
    while (Now() < deadline && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        RECT update;
        if (Listed(name) && !GetUpdateRect(Shell.ListPane, &update, FALSE))
            return Now();
    }
    return 0;
}

void Settle(int ms) {
    const std::int64_t end = Now() + std::int64_t{ms} * 1000000;
    MSG msg;
    while (Now() < end && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

struct Figures {
    double median;
    double worst;
};

Figures Summary(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

std::vector<double> ProgramLatencies(Creator& creator) {
    std::vector<double> ms;
    for (int i = 0; i < kSamples; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "new-%02d.txt", i);
        const std::int64_t created = creator.Create(name);
        const std::int64_t shown = WaitForRow(name);
        if (shown == 0) {
            std::fprintf(stderr, "%s never appeared in the list\n", name);
            std::exit(1);
        }
        ms.push_back(Milliseconds(shown - created));
        Settle(100);
    }
    return ms;
}

std::vector<double> InotifyLatencies(Creator& creator, const std::string& dir) {
    const int fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    inotify_add_watch(fd, dir.c_str(), IN_CREATE);
    std::vector<double> ms;
    for (int i = 0; i < kSamples; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "bare-%02d.txt", i);
        const std::int64_t created = creator.Create(name);
        pollfd ready = {fd, POLLIN, 0};
        poll(&ready, 1, 5000);
        const std::int64_t seen = Now();
        alignas(inotify_event) char buffer[4096];
        while (read(fd, buffer, sizeof buffer) > 0) {
        }
        ms.push_back(Milliseconds(std::max<std::int64_t>(seen - created, 0)));
    }
    close(fd);
    return ms;
}

// The slowest of three entries of the directory (the watch is opened and the scan made on the
// interface thread), back to c:\ after each.
double EnterMilliseconds(const char* directory) {
    double worst = 0;
    for (int i = 0; i < 3; ++i) {
        const std::int64_t start = Now();
        EnterDirectory(directory);
        worst = std::max(worst, Milliseconds(Now() - start));
        EnterDirectory("c:\\");
    }
    return worst;
}

void MakeFolders(const std::filesystem::path& root) {
    for (int i = 0; i < kFolders; ++i)
        std::filesystem::create_directories(root / std::to_string(i / 100) / std::to_string(i));
}

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ruvimo-watch-bench-" + std::to_string(getpid()));
    const std::filesystem::path browsed = folder / "browsed";
    std::filesystem::create_directories(browsed);
    std::filesystem::create_directories(folder / "tmp");
    for (int i = 0; i < kListed; ++i)
        std::fclose(std::fopen((browsed / ("file-" + std::to_string(i) + ".txt")).c_str(), "w"));
    MakeFolders(folder / "folders");
    Creator creator;
    creator.Start(browsed.string()); // before any thread exists

    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("RUVIMO_DRIVES", ("c=" + browsed.string() + ";d=" + folder.string() + ";z=/").c_str(),
           1);
    setenv("RUVIMO_TMPDIR", (folder / "tmp").c_str(), 1);
    setenv("RUVIMO_WINDIR", (folder / "tmp").c_str(), 1);
    if (!StartProgram(GetModuleHandleA(nullptr), SW_SHOW, ""))
        return 1;
    SetTimer(Shell.MainWindow, kHeartbeat, 100, nullptr);
    Settle(200);

    const Figures bare = Summary(InotifyLatencies(creator, browsed.string()));
    const Figures ours = Summary(ProgramLatencies(creator));
    std::printf("a file created by another process, to its row in the list (%d entries), %d "
                "times:\n",
                kListed, kSamples);
    std::printf("  list:         median %.1f ms, worst %.1f ms (goal: median < 100, worst < 600)\n",
                ours.median, ours.worst);
    std::printf("  bare inotify: median %.2f ms, worst %.2f ms; list median / bare median: %.0f\n",
                bare.median, bare.worst, ours.median / std::max(bare.median, 0.001));
    std::printf("entering a directory, the slowest of 3 (watch and scan):\n");
    std::printf("  z:\\ (the host root):     %.1f ms\n", EnterMilliseconds("z:\\"));
    std::printf("  a folder of %d folders: %.1f ms\n", kFolders, EnterMilliseconds("d:\\folders"));
    DestroyWindow(Shell.MainWindow);
    close(creator.request);
    std::filesystem::remove_all(folder);
    return 0;
}
