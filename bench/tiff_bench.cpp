// Decoding a 6000 x 4000 photo-like LZW TIFF (24 megapixels): ReadTiff through the kind table
// against netpbm's tifftopnm, which decodes it with the same libtiff, on the same file in the
// same run. The picture is ImageMagick's plasma fractal, whose data is as dense as a photo's.
#include "bench/bench_timing.h"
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
        std::filesystem::temp_directory_path() / "ruvimo-tiff-bench";
    std::filesystem::create_directories(folder);
    const std::string photo = (folder / "photo.tif").string();
    const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    if (!Succeeds("convert-im6.q16 -seed 7 -size " + size + " plasma:fractal -depth 8 " +
                  "-compress lzw '" + photo + "'")) {
        std::fprintf(stderr, "convert-im6.q16 could not make the picture\n");
        return 1;
    }
    HeadlessProgram program;
    if (!program.Start(folder)) {
        std::fprintf(stderr, "%s\n", program.Failure().c_str());
        return 1;
    }
    ReportFlag = false;

    const std::string tifftopnm = "tifftopnm '" + photo + "' >/dev/null 2>&1";
    const double reference = BestOf(kRuns, [&] {
        const Clock::time_point start = Clock::now();
        if (!Succeeds(tifftopnm))
            std::fprintf(stderr, "tifftopnm failed\n");
        return MillisecondsSince(start);
    });
    const double ours = BestOf(kRuns, [] {
        const Clock::time_point start = Clock::now();
        LoaderOf(KindTiff)->load("photo.tif", false);
        return MillisecondsSince(start);
    });
    const bool whole = Surface.header.biWidth == kWidth && Surface.header.biHeight == kHeight;
    std::filesystem::remove_all(folder);
    if (!whole) {
        std::fprintf(stderr, "ReadTiff left no %s picture\n", size.c_str());
        return 1;
    }
    std::printf("ReadTiff %s, LZW RGB: %.1f ms, tifftopnm: %.1f ms, ratio %.2f "
                "(target <= 1.10)\n",
                size.c_str(), ours, reference, ours / reference);
    return 0;
}
