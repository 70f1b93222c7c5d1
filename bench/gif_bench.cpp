// Decoding a 4000 x 2667 photo-like 256-colour GIF: ReadGif against giflib's gif2rgb on the
// same file in the same run. The picture is ImageMagick's plasma fractal, quantised to 256
// colours with dithering, so that its data is as dense as a photo's. The reference comes with
// giflib-tools, which the benchmark installs when it is missing.
#include "bench/load_against_tool.h"
#include "bench/shell_command.h"
#include "catalog/file_kind.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using bench::Succeeds;

constexpr int kWidth = 4000, kHeight = 2667, kRuns = 5;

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
    const std::string gif2rgb = "gif2rgb -1 -o /dev/null '" + photo + "'";
    const std::optional<bench::Times> times =
        bench::TimeLoadAgainst(folder, KindGif, "photo.gif", gif2rgb, kRuns, kWidth, kHeight);
    std::filesystem::remove_all(folder);
    if (!times)
        return 1;
    bench::PrintRatio("ReadGif " + size + ", 256 colours", "gif2rgb", *times, 1.00);
    return 0;
}
