// Decoding a 6000 x 4000 photo-like JPEG XL file: ReadJxl through the program's load against
// djxl's decode of the same file in the same run (djxl without an output file decodes and
// writes nothing). The picture is ImageMagick's plasma fractal, as dense as a photo, encoded
// lossily by cjxl at its default distance and effort. Both decode with one thread per core.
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
    const std::string djxl = "djxl --quiet '" + (folder / "photo.jxl").string() + "'";
    const std::optional<bench::Times> times =
        bench::TimeLoadAgainst(folder, KindJxl, "photo.jxl", djxl, kRuns, kWidth, kHeight);
    std::filesystem::remove_all(folder);
    if (!times)
        return 1;
    const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    bench::PrintRatio("ReadJxl " + size + ", lossy", "djxl", *times, 1.10);
    return 0;
}
