// Decoding a 6000 x 4000 photo-like PNG file: ReadPng through the load against Netpbm's
// pngtopam on the same file in the same run. The picture is the benchmarks' photo-like JPEG
// made a PNG by ImageMagick, so that its data is as dense as a photo's.
#include "bench/bench_timing.h"
#include "bench/photo_jpeg.h"
#include "catalog/file_kind.h"
#include "decode/kind_loaders.h"
#include "decode/surface/display_surface.h"
#include "tools/headless_program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using bench::BestOf;
using bench::Clock;
using bench::MillisecondsSince;

constexpr int kWidth = 6000, kHeight = 4000, kRuns = 5;

bool Succeeds(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ruvimo-png-bench";
    std::filesystem::create_directories(folder);
    const std::string jpeg = (folder / "photo.jpg").string();
    const std::string photo = (folder / "photo.png").string();
    WritePhoto(jpeg, kWidth, kHeight);
    if (!Succeeds("convert-im6.q16 '" + jpeg + "' '" + photo + "'")) {
        std::fprintf(stderr, "convert-im6.q16 could not make the picture\n");
        return 1;
    }
    std::filesystem::remove(jpeg);
    HeadlessProgram program;
    if (!program.Start(folder)) {
        std::fprintf(stderr, "%s\n", program.Failure().c_str());
        return 1;
    }
    ReportFlag = false;

    const std::string pngtopam = "pngtopam '" + photo + "' > /dev/null";
    const double reference = BestOf(kRuns, [&] {
        const Clock::time_point start = Clock::now();
        if (!Succeeds(pngtopam))
            std::fprintf(stderr, "pngtopam failed\n");
        return MillisecondsSince(start);
    });
    const double ours = BestOf(kRuns, [] {
        const Clock::time_point start = Clock::now();
        LoaderOf(KindPng)->load("photo.png", false);
        return MillisecondsSince(start);
    });
    const bool whole = Surface.header.biWidth == kWidth && Surface.header.biHeight == kHeight;
    const auto bytes = std::filesystem::file_size(photo);
    std::filesystem::remove_all(folder);
    if (!whole) {
        std::fprintf(stderr, "ReadPng left no %d x %d picture\n", kWidth, kHeight);
        return 1;
    }
    std::printf("ReadPng %d x %d, %.1f MB file: %.1f ms, pngtopam: %.1f ms, ratio %.2f "
                "(target <= 1.10)\n",
                kWidth, kHeight, static_cast<double>(bytes) / 1e6, ours, reference,
                ours / reference);
    return 0;
}
