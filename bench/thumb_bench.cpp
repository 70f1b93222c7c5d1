// Thumbnail updates and the grid, timed against references in the same run:
// - a full update of 64 photo-sized JPEG files (6000 x 4000), loading every entry in turn
//   against decoding ahead on eight workers and on one per core, the files compared byte for
//   byte, beside djpeg run as many at a time;
// - the full update with as many workers as the cores the process may run on (taskset),
//   against vipsthumbnail -s 48 of the same files as many at a time, and the process's peak
//   memory during the update;
// - a fast update of a folder of 8192 entries that all have their records;
// - the update in turn against djpeg -dct fast -nosmooth -scale 1/8 decoding the same files;
// - painting the grid of a folder of 8192 entries with a record each, against reading the
//   "thumb" file alone.
#include "bench/bench_timing.h"
#include "bench/photo_jpeg.h"
#include "catalog/enter_directory.h"
#include "platform/win_system.h"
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

using bench::Clock;
using bench::MillisecondsSince;

namespace fs = std::filesystem;
constexpr int kPhotos = 64, kDistinctPhotos = 8, kWidth = 6000, kHeight = 4000;
constexpr int kUpdateRuns = 3, kPaints = 20;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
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
    HeadlessProgram::PumpAll();
    return {took, ReadAll(folder / kThumbFileName)};
}

// tool run on every file, at most processes at a time.
double TimeTool(const fs::path& folder, int processes, const std::string& tool) {
    const std::string command = "ls '" + folder.string() + "'/photo*.jpg | xargs -P " +
                                std::to_string(processes) + " -n 1 " + tool;
    const Clock::time_point start = Clock::now();
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "%s failed\n", tool.c_str());
    return MillisecondsSince(start);
}

// djpeg's fast decode at the scale the update decodes photos at.
double TimeDjpeg(const fs::path& folder, int processes) {
    return TimeTool(folder, processes,
                    "djpeg -dct fast -nosmooth -scale 1/8 -ppm -outfile /dev/null");
}

// The process's resident memory, or its peak since the last ResetPeakMemory, in megabytes.
double MemoryMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::strtod(line.c_str() + key.size(), nullptr) / 1024;
    return -1;
}

void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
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

// Best of kUpdateRuns; every file the same as the first.
struct Best {
    double milliseconds = 1e30;
    bool same = true;
};

void Note(Best& best, const UpdateRun& run, const std::string& first) {
    best.milliseconds = std::min(best.milliseconds, run.milliseconds);
    best.same = best.same && run.file == first && !first.empty();
}

// The workers counted up to eight cores, and all of them; djpeg run as many at a time shows
// what the machine gives that many decodes at once.
void BenchUpdates(const fs::path& photos) {
    EnterDirectoryFromTop("c:\\photos");
    HeadlessProgram::PumpAll();
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<int> counts = {std::min(cores, 8)};
    if (cores > 8)
        counts.push_back(cores);
    Best inTurn;
    std::vector<Best> ahead(counts.size());
    double djpeg = 1e30;
    std::vector<double> djpegAtOnce(counts.size(), 1e30);
    std::string first;
    for (int run = 0; run < kUpdateRuns; ++run) {
        const UpdateRun one = TimeFullUpdate(photos, 0);
        first = first.empty() ? one.file : first;
        Note(inTurn, one, first);
        djpeg = std::min(djpeg, TimeDjpeg(photos, 1));
        for (std::size_t k = 0; k < counts.size(); ++k) {
            Note(ahead[k], TimeFullUpdate(photos, counts[k]), first);
            djpegAtOnce[k] = std::min(djpegAtOnce[k], TimeDjpeg(photos, counts[k]));
        }
    }
    std::printf("full update of %d %dx%d JPEG files in turn: %.0f ms; djpeg -dct fast -nosmooth "
                "-scale 1/8 of the same files one after another: %.0f ms; ratio %.2f (goal <= "
                "1.2)\n",
                kPhotos, kWidth, kHeight, inTurn.milliseconds, djpeg, inTurn.milliseconds / djpeg);
    for (std::size_t k = 0; k < counts.size(); ++k)
        std::printf("decoding ahead on %d workers: %.0f ms, speed-up %.2f (goal >= %.1f), the "
                    "same %zu-byte file every time: %s; djpeg %d at a time: speed-up %.2f\n",
                    counts[k], ahead[k].milliseconds, inTurn.milliseconds / ahead[k].milliseconds,
                    0.6 * std::min(counts[k], 8), first.size(),
                    inTurn.same && ahead[k].same ? "yes" : "NO", counts[k], djpeg / djpegAtOnce[k]);
}

// The update as it runs for the user, against vipsthumbnail's thumbnails of the same files,
// into a folder of their own, as many at a time as the update has workers.
void BenchAgainstVips(const fs::path& photos, const fs::path& thumbnails) {
    EnterDirectoryFromTop("c:\\photos");
    HeadlessProgram::PumpAll();
    const int workers = static_cast<int>(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS));
    fs::create_directories(thumbnails);
    const std::string vips = "vipsthumbnail -s 48 -o '" + (thumbnails / "%s.jpg").string() + "'";
    double update = 1e30, vipsTime = 1e30, peak = 0;
    const double before = MemoryMegabytes("VmRSS");
    for (int run = 0; run < kUpdateRuns; ++run) {
        ResetPeakMemory();
        update = std::min(update, TimeFullUpdate(photos, workers).milliseconds);
        peak = std::max(peak, MemoryMegabytes("VmHWM"));
        vipsTime = std::min(vipsTime, TimeTool(photos, workers, vips));
    }
    std::printf("full update of %d %dx%d JPEG files on %d workers (the cores given): %.0f ms; "
                "vipsthumbnail -s 48 %d at a time: %.0f ms; ratio %.2f (goal <= 0.5); peak "
                "memory during the update %.0f MB (goal <= 200; %.0f MB before it)\n",
                kPhotos, kWidth, kHeight, workers, update, workers, vipsTime, update / vipsTime,
                peak, before);
}

void BenchGrid(const fs::path& grid) {
    EnterDirectoryFromTop("c:\\grid");
    MoveWindow(Shell.MainWindow, 0, 0, 1280, 1024, TRUE);
    HeadlessProgram::PumpAll();
    RECT pane;
    GetClientRect(Shell.ViewPane, &pane);
    const double read = TimeFileRead(grid / kThumbFileName);
    const Clock::time_point start = Clock::now();
    FastThumbUpdate();
    std::printf("fast update of the %d entries, each with its record: %.1f ms\n", kMaxThumbRecords,
                MillisecondsSince(start));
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
    MakePhotoFolder(root / "photos", kPhotos, kDistinctPhotos, kWidth, kHeight);
    MakeGridFolder(root / "grid");
    HeadlessProgram program;
    if (!program.Start(root)) {
        std::fprintf(stderr, "thumb_bench: %s\n", program.Failure().c_str());
        return 1;
    }
    HeadlessProgram::PumpAll();
    BenchAgainstVips(root / "photos", root / "vips");
    BenchUpdates(root / "photos");
    BenchGrid(root / "grid");
    fs::remove_all(root);
    return 0;
}
