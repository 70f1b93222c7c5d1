// Decoding a 4000 x 2667 photo-like 256-colour GIF: ReadGif against giflib's gif2rgb on the
// same file in the same run. The picture is ImageMagick's plasma fractal, quantised to 256
// colours with dithering, so that its data is as dense as a photo's. The reference comes with
// giflib-tools, which the benchmark installs when it is missing.
#include "bench/bench_timing.h"
#include "catalog/file_kind.h"
#include "decode/kind_loaders.h"
#include "decode/surface/display_surface.h"
#include "tools/headless_program.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using bench::BestOf;
using bench::Clock;
using bench::MillisecondsSince;

constexpr int kWidth = 4000, kHeight = 2667, kRuns = 5;

bool Succeeds(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

} // namespace

int main() {
    if (!Succeeds(std::string(RUVIMO_INSTALL_DEPS) + " giflib-tools")) {
        std::fprintf(stderr, "giflib-tools could not be installed\n");
        return 1;
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ruvimo-gif-bench";
    std::filesystem::create_directories(folder);
    const std::string photo = (folder / "photo.gif").string();
    const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    if (!Succeeds("convert-im6.q16 -seed 7 -size " + size + " plasma:fractal -colors 256 '" +
                  photo + "'")) {
        std::fprintf(stderr, "convert-im6.q16 could not make the picture\n");
        return 1;
    }
    HeadlessProgram program;
    if (!program.Start(folder)) {
        std::fprintf(stderr, "%s\n", program.Failure().c_str());
        return 1;
    }
    ReportFlag = false;

    const std::string gif2rgb = "gif2rgb -1 -o /dev/null '" + photo + "'";
    const double reference = BestOf(kRuns, [&] {
        const Clock::time_point start = Clock::now();
        if (!Succeeds(gif2rgb))
            std::fprintf(stderr, "gif2rgb failed\n");
        return MillisecondsSince(start);
    });
    const double ours = BestOf(kRuns, [] {
        const Clock::time_point start = Clock::now();
        LoaderOf(KindGif)->load("photo.gif", false);
        return MillisecondsSince(start);
    });
    const bool whole = Surface.header.biWidth == kWidth && Surface.header.biHeight == kHeight;
    std::filesystem::remove_all(folder);
    if (!whole) {
        std::fprintf(stderr, "ReadGif left no %s picture\n", size.c_str());
        return 1;
    }
    std::printf("ReadGif %s, 256 colours: %.1f ms, gif2rgb: %.1f ms, ratio %.2f "
                "(target <= 1.00)\n",
                size.c_str(), ours, reference, ours / reference);
    return 0;
}
