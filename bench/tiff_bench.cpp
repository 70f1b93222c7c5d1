// Decoding a 6000 x 4000 photo-like LZW TIFF (24 megapixels): ReadTiff through the kind table
// against netpbm's tifftopnm, which decodes it with the same libtiff, on the same file in the
// same run. The picture is ImageMagick's plasma fractal, whose data is as dense as a photo's.
#include "bench/load_against_tool.h"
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
        std::filesystem::temp_directory_path() / "ruvimo-tiff-bench";
    std::filesystem::create_directories(folder);
    const std::string photo = (folder / "photo.tif").string();
    const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    if (!Succeeds("convert-im6.q16 -seed 7 -size " + size + " plasma:fractal -depth 8 " +
                  "-compress lzw '" + photo + "'")) {
        std::fprintf(stderr, "convert-im6.q16 could not make the picture\n");
        return 1;
    }
    const std::string tifftopnm = "tifftopnm '" + photo + "' >/dev/null 2>&1";
    const std::optional<bench::Times> times =
        bench::TimeLoadAgainst(folder, KindTiff, "photo.tif", tifftopnm, kRuns, kWidth, kHeight);
    std::filesystem::remove_all(folder);
    if (!times)
        return 1;
    bench::PrintRatio("ReadTiff " + size + ", LZW RGB", "tifftopnm", *times, 1.10);
    return 0;
}
