// Decoding a 6000 x 4000 photo-like PNG file: ReadPng through the load against Netpbm's
// pngtopam on the same file in the same run. The picture is the benchmarks' photo-like JPEG
// made a PNG by ImageMagick, so that its data is as dense as a photo's.
#include "bench/load_against_tool.h"
#include "bench/photo_jpeg.h"
#include "bench/shell_command.h"
#include "catalog/file_kind.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using bench::Succeeds;

constexpr int kWidth = 6000, kHeight = 4000, kRuns = 5;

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
    const std::string pngtopam = "pngtopam '" + photo + "' > /dev/null";
    const std::optional<bench::Times> times =
        bench::TimeLoadAgainst(folder, KindPng, "photo.png", pngtopam, kRuns, kWidth, kHeight);
    const auto bytes = std::filesystem::file_size(photo);
    std::filesystem::remove_all(folder);
    if (!times)
        return 1;
    char what[64];
    std::snprintf(what, sizeof what, "ReadPng %d x %d, %.1f MB file", kWidth, kHeight,
                  static_cast<double>(bytes) / 1e6);
    bench::PrintRatio(what, "pngtopam", *times, 1.10);
    return 0;
}
