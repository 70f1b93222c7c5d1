// Decoding a 6000 x 4000 photo-like HEIC file (HEVC, quality 85, made here by the library's own
// encoder): the HEIF load into the surface against the library's heif-convert on the same file
// in the same run. heif-convert writes the picture as Y4M, its planes as decoded with no
// conversion to RGB and no compression, the least work any of its outputs costs.
//
// Threads: the library decodes the tiles of a grid on up to 4 threads of its own by default
// (heif_context_set_max_decoding_threads; 0 decodes them on the calling thread), and starts
// the HEVC decoder with one worker thread per tile; this version's decoding options have no
// thread setting. Both sides here run with the library's defaults; this file is a single coded
// picture, not a grid, so neither decodes tiles side by side.
#include "bench/load_against_tool.h"
#include "catalog/file_kind.h"
#include "tools/heif_files.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

constexpr int kWidth = 6000, kHeight = 4000, kRuns = 5;

// Smooth gradients with fine grain, as in the JPEG benchmarks' photos.
heif_files::Samples Photo() {
    heif_files::Samples s{kWidth, kHeight, 3, 8, {}};
    s.data.resize(3 * static_cast<std::size_t>(kWidth) * kHeight);
    unsigned noise = 12345;
    std::uint16_t* p = s.data.data();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x, p += 3) {
            noise = noise * 1103515245u + 12345u;
            const int grain = static_cast<int>((noise >> 16) & 7);
            p[0] = static_cast<std::uint16_t>(128 + 100 * std::sin(x / 700.0 + y / 1100.0) / 1.2 +
                                              grain);
            p[1] = static_cast<std::uint16_t>(120 + 90 * std::cos(y / 500.0) / 1.1 + grain);
            p[2] = static_cast<std::uint16_t>(110 + 80 * std::sin((x + y) / 900.0) + grain);
        }
    return s;
}

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ruvimo-heif-bench";
    std::filesystem::create_directories(folder);
    const std::string photo = (folder / "photo.heic").string();
    heif_files::Options options;
    options.lossless = false;
    options.quality = 85;
    const std::string bytes = heif_files::Encode(Photo(), options);
    if (bytes.empty()) {
        std::fprintf(stderr, "the library could not encode the picture\n");
        return 1;
    }
    std::ofstream(photo, std::ios::binary) << bytes;
    const std::string convert =
        "heif-convert --quiet '" + photo + "' '" + (folder / "photo.y4m").string() + "' >/dev/null";
    const std::optional<bench::Times> times =
        bench::TimeLoadAgainst(folder, KindHeif, "photo.heic", convert, kRuns, kWidth, kHeight);
    std::filesystem::remove_all(folder);
    if (!times)
        return 1;
    const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    bench::PrintRatio("ReadHeif " + size + " HEVC", "heif-convert to Y4M", *times, 1.10);
    return 0;
}
