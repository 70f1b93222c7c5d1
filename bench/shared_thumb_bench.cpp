// Thumbnail updates with the desktop's shared thumbnail cache, timed in the same run:
// - a full update of 64 photo-sized JPEG files (6000 x 4000) whose thumbnails the cache holds,
//   against the same update without them (the option off: every photo decoded);
// - the update that decodes them and writes their thumbnails to an empty cache, against the
//   update with the option off, on the workers (where the thumbnails are written) and with
//   every file loaded in turn on the interface thread (which then writes them itself).
#include "bench/bench_timing.h"
#include "bench/photo_jpeg.h"
#include "catalog/enter_directory.h"
#include "platform/win_system.h"
#include "state/options.h"
#include "thumbs/thumb_loads.h"
#include "thumbs/thumb_update.h"
#include "tools/headless_program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

using bench::Clock;
using bench::MillisecondsSince;

namespace fs = std::filesystem;
constexpr int kPhotos = 64, kDistinctPhotos = 8, kWidth = 6000, kHeight = 4000;
constexpr int kRuns = 3, kRunsInTurn = 1;

std::size_t FilesIn(const fs::path& folder) {
    std::size_t files = 0;
    if (fs::exists(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            files += entry.is_regular_file() ? 1 : 0;
    return files;
}

// The best of runs full updates with the option as given, the cache emptied before each
// when asked.
double TimeUpdates(int runs, bool share, bool emptyCache, const fs::path& cache) {
    Opts.SharedThumbs = share ? 1 : 0;
    return bench::BestOf(runs, [&] {
        if (emptyCache)
            fs::remove_all(cache);
        const Clock::time_point start = Clock::now();
        FullThumbUpdate();
        const double took = MillisecondsSince(start);
        HeadlessProgram::PumpAll();
        return took;
    });
}

void BenchSharing(const fs::path& cache) {
    EnterDirectoryFromTop("c:\\photos");
    HeadlessProgram::PumpAll();
    const int workers = static_cast<int>(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS));
    ThumbWorkers = workers;
    const double off = TimeUpdates(kRuns, false, false, cache);
    const double writing = TimeUpdates(kRuns, true, true, cache);
    const std::size_t written = FilesIn(cache);
    const double held = TimeUpdates(kRuns, true, false, cache);
    std::printf("full update of %d %dx%d JPEG files on %d workers whose shared thumbnails exist: "
                "%.0f ms; without them (option off): %.0f ms; ratio %.3f (goal <= 0.1)\n",
                kPhotos, kWidth, kHeight, workers, held, off, held / off);
    std::printf("decoding them and writing %zu thumbnails to an empty cache on the workers: %.0f "
                "ms, against the option off: ratio %.2f\n",
                written, writing, writing / off);
    ThumbWorkers = 0;
    const double offInTurn = TimeUpdates(kRunsInTurn, false, false, cache);
    const double writingInTurn = TimeUpdates(kRunsInTurn, true, true, cache);
    std::printf("every file in turn on the interface thread, writing the thumbnails there: %.0f "
                "ms, against the option off: %.0f ms; ratio %.2f\n",
                writingInTurn, offInTurn, writingInTurn / offInTurn);
}

} // namespace

int main() {
    const fs::path root = fs::temp_directory_path() / "ruvimo-shared-thumb-bench";
    fs::remove_all(root);
    MakePhotoFolder(root / "photos", kPhotos, kDistinctPhotos, kWidth, kHeight);
    setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
    HeadlessProgram program;
    if (!program.Start(root)) {
        std::fprintf(stderr, "shared_thumb_bench: %s\n", program.Failure().c_str());
        return 1;
    }
    HeadlessProgram::PumpAll();
    BenchSharing(root / "cache" / "thumbnails");
    fs::remove_all(root);
    return 0;
}
