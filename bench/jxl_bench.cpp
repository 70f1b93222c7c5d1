// Decoding a 6000 x 4000 photo-like JPEG XL file: ReadJxl through the program's load against
// djxl's decode of the same file in the same run (djxl without an output file decodes and
// writes nothing). The picture is ImageMagick's plasma fractal, as dense as a photo, encoded
// lossily by cjxl at its default distance and effort. Both decode with one thread per core.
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

// The photo as a JPEG XL file in folder; false when a tool failed.
bool MakePhoto(const std::filesystem::path& folder) {
    const std::string ppm = (folder / "photo.ppm").string();
    const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    const bool made =
        Succeeds("convert-im6.q16 -seed 7 -size " + size + " plasma:fractal '" + ppm + "'") &&
        Succeeds("cjxl --quiet '" + ppm + "' '" + (folder / "photo.jxl").string() + "'");
    std::filesystem::remove(ppm);
    return made;
}

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ruvimo-jxl-bench";
    std::filesystem::create_directories(folder);
    if (!MakePhoto(folder)) {
        std::fprintf(stderr, "convert-im6.q16 or cjxl could not make the picture\n");
        return 1;
    }
    HeadlessProgram program;
    if (!program.Start(folder)) {
        std::fprintf(stderr, "%s\n", program.Failure().c_str());
        return 1;
    }
    ReportFlag = false;

    const std::string djxl = "djxl --quiet '" + (folder / "photo.jxl").string() + "'";
    const double reference = BestOf(kRuns, [&] {
        const Clock::time_point start = Clock::now();
        if (!Succeeds(djxl))
            std::fprintf(stderr, "djxl failed\n");
        return MillisecondsSince(start);
    });
    const double ours = BestOf(kRuns, [] {
        const Clock::time_point start = Clock::now();
        LoaderOf(KindJxl)->load("photo.jxl", false);
        return MillisecondsSince(start);
    });
    const bool whole = Surface.header.biWidth == kWidth && Surface.header.biHeight == kHeight;
    std::filesystem::remove_all(folder);
    if (!whole) {
        std::fprintf(stderr, "ReadJxl left no %dx%d picture\n", kWidth, kHeight);
        return 1;
    }
    std::printf("ReadJxl %dx%d, lossy: %.1f ms, djxl: %.1f ms, ratio %.2f (target <= 1.10)\n",
                kWidth, kHeight, ours, reference, ours / reference);
    return 0;
}
