// Thumbnail updates and the grid, timed against references in the same run:
// - a full update of 64 photo-sized JPEG files (6000 x 4000), loading every entry in turn
//   against decoding ahead on one worker per core, the two files compared byte for byte;
// - the update in turn against djpeg -dct fast -nosmooth decoding the same 64 files;
// - painting the grid of a folder of 8192 entries with a record each, against reading the
//   "thumb" file alone.
#include "bench/photo_jpeg.h"
#include "catalog/enter_directory.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "thumbs/thumb_loads.h"
#include "thumbs/thumb_record.h"
#include "thumbs/thumb_update.h"
#include "tools/headless_program.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPhotos = 64, kDistinctPhotos = 8, kWidth = 6000, kHeight = 4000;
constexpr int kUpdateRuns = 3, kPaints = 20;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void PumpAll() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string PhotoName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "photo%02d.jpg", i);
    return name;
}

// Eight distinct photos, each copied eight times: the decoder's work is the same for all.
void MakePhotos(const fs::path& folder) {
    fs::create_directories(folder);
    for (int i = 0; i < kDistinctPhotos; ++i)
        WritePhoto((folder / PhotoName(i)).string(), kWidth, kHeight, static_cast<unsigned>(i));
    for (int i = kDistinctPhotos; i < kPhotos; ++i)
        fs::copy_file(folder / PhotoName(i % kDistinctPhotos), folder / PhotoName(i));
}

struct UpdateRun {
    double milliseconds;
    std::string file;
};

UpdateRun TimeFullUpdate(const fs::path& folder, int workers) {
    ThumbWorkers = workers;
    const Clock::time_point start = Clock::now();
    FullThumbUpdate();
    const double took = MillisecondsSince(start);
    PumpAll();
    return {took, ReadAll(folder / kThumbFileName)};
}

double TimeDjpeg(const fs::path& folder) {
    std::string command = "for f in '" + folder.string() +
                          "'/photo*.jpg; do djpeg -dct fast -nosmooth -ppm -outfile /dev/null "
                          "\"$f\" || exit 1; done";
    const Clock::time_point start = Clock::now();
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "djpeg failed\n");
    return MillisecondsSince(start);
}

// 8192 empty files and a "thumb" file with a record for each.
void MakeGridFolder(const fs::path& folder) {
    fs::create_directories(folder);
    std::string records;
    const std::int32_t count = kMaxThumbRecords;
    records.append(reinterpret_cast<const char*>(&count), 4);
    for (int i = 0; i < kMaxThumbRecords; ++i) {
        char name[kThumbNameBytes] = {};
        std::snprintf(name, sizeof name, "f%04d.jpg", i);
        std::ofstream(folder / name).put('x');
        std::string record(kThumbRecordBytes, static_cast<char>(i * 7));
        std::memcpy(record.data(), name, sizeof name);
        records += record;
    }
    std::ofstream(folder / kThumbFileName, std::ios::binary) << records;
}

// The least a paint does: the file read through once.
double TimeFileRead(const fs::path& file) {
    const Clock::time_point start = Clock::now();
    const int fd = open(file.c_str(), O_RDONLY);
    std::vector<char> buffer(64 * 1024);
    while (read(fd, buffer.data(), buffer.size()) > 0) {
    }
    close(fd);
    return MillisecondsSince(start);
}

struct PaintTimes {
    double mean = 0, worst = 0;
};

PaintTimes TimePaints(int gridTop) {
    Browse.ThumbMode = true;
    Browse.GridTop = gridTop;
    PaintTimes times;
    for (int i = 0; i < kPaints; ++i) {
        InvalidateRect(Shell.ViewPane, nullptr, FALSE);
        const Clock::time_point start = Clock::now();
        SendMessageA(Shell.ViewPane, WM_PAINT, 0, 0);
        const double took = MillisecondsSince(start);
        times.mean += took / kPaints;
        times.worst = std::max(times.worst, took);
    }
    return times;
}

void BenchUpdates(const fs::path& photos) {
    EnterDirectoryFromTop("c:\\photos");
    PumpAll();
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    UpdateRun inTurn{1e30, {}}, ahead{1e30, {}};
    bool same = true;
    double djpeg = 1e30;
    for (int run = 0; run < kUpdateRuns; ++run) {
        const UpdateRun one = TimeFullUpdate(photos, 0);
        const UpdateRun other = TimeFullUpdate(photos, cores);
        same = same && one.file == other.file && !one.file.empty();
        inTurn = one.milliseconds < inTurn.milliseconds ? one : inTurn;
        ahead = other.milliseconds < ahead.milliseconds ? other : ahead;
        djpeg = std::min(djpeg, TimeDjpeg(photos));
    }
    const double speedUp = inTurn.milliseconds / ahead.milliseconds;
    std::printf("full update of %d %dx%d JPEG files: in turn %.0f ms, decoding ahead on %d "
                "workers %.0f ms: speed-up %.2f (goal >= %.1f); the same %zu-byte file: %s\n",
                kPhotos, kWidth, kHeight, inTurn.milliseconds, cores, ahead.milliseconds, speedUp,
                0.6 * std::min(cores, 8), inTurn.file.size(), same ? "yes" : "NO");
    std::printf("update in turn against djpeg -dct fast -nosmooth of the same files (%.0f ms): "
                "ratio %.2f (goal <= 1.2)\n",
                djpeg, inTurn.milliseconds / djpeg);
}

void BenchGrid(const fs::path& grid) {
    EnterDirectoryFromTop("c:\\grid");
    MoveWindow(Shell.MainWindow, 0, 0, 1280, 1024, TRUE);
    PumpAll();
    RECT pane;
    GetClientRect(Shell.ViewPane, &pane);
    const double read = TimeFileRead(grid / kThumbFileName);
    for (int gridTop : {0, 4000}) {
        const PaintTimes times = TimePaints(gridTop);
        std::printf("grid of %d entries and records in a %dx%d pane from entry %d: %.1f ms a "
                    "paint (worst %.1f, goal < 50), %.1f x reading the file alone (%.1f ms)\n",
                    kMaxThumbRecords, static_cast<int>(pane.right), static_cast<int>(pane.bottom),
                    gridTop, times.mean, times.worst, times.mean / read, read);
    }
}

} // namespace

int main() {
    const fs::path root = fs::temp_directory_path() / "ruvimo-thumb-bench";
    fs::remove_all(root);
    MakePhotos(root / "photos");
    MakeGridFolder(root / "grid");
    HeadlessProgram program;
    if (!program.Start(root)) {
        std::fprintf(stderr, "thumb_bench: %s\n", program.Failure().c_str());
        return 1;
    }
    PumpAll();
    BenchUpdates(root / "photos");
    BenchGrid(root / "grid");
    fs::remove_all(root);
    return 0;
}
