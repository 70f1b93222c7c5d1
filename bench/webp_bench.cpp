// Decoding a 6000 x 4000 photo-like lossy WebP file through the WebP loader against dwebp
// decoding the same file in the same run. The picture is ImageMagick's plasma fractal, which
// is as busy as a photo, encoded by the library at quality 85; dwebp writes its pixels to
// /dev/null, so that both sides are the decode and little else.
#include "bench/load_against_tool.h"
#include "bench/shell_command.h"
#include "catalog/file_kind.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <webp/encode.h>

namespace {

using bench::Succeeds;

constexpr int kWidth = 6000, kHeight = 4000, kRuns = 5;

// The plasma's red, green, blue bytes encoded as a lossy WebP file at path.
bool WritePhoto(const std::string& rgbPath, const std::string& path) {
    std::ifstream in(rgbPath, std::ios::binary);
    const std::string rgb{std::istreambuf_iterator<char>(in), {}};
    if (rgb.size() != std::size_t{3} * kWidth * kHeight)
        return false;
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeRGB(reinterpret_cast<const std::uint8_t*>(rgb.data()),
                                           kWidth, kHeight, 3 * kWidth, 85, &encoded);
    bool written = false;
    if (size > 0) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(encoded), static_cast<std::streamsize>(size));
        written = static_cast<bool>(out.flush());
    }
    WebPFree(encoded);
    return written;
}

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ruvimo-webp-bench";
    std::filesystem::create_directories(folder);
    const std::string rgb = (folder / "plasma.rgb").string();
    const std::string photo = (folder / "photo.webp").string();
    const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    if (!Succeeds("convert-im6.q16 -seed 7 -size " + size + " plasma:fractal -depth 8 'rgb:" + rgb +
                  "'") ||
        !WritePhoto(rgb, photo)) {
        std::fprintf(stderr, "the picture could not be made\n");
        return 1;
    }
    const std::string dwebp = "dwebp -quiet -pam '" + photo + "' -o /dev/null";
    const std::optional<bench::Times> times =
        bench::TimeLoadAgainst(folder, KindWebp, "photo.webp", dwebp, kRuns, kWidth, kHeight);
    std::filesystem::remove_all(folder);
    if (!times)
        return 1;
    bench::PrintRatio("ReadWebp " + size + " lossy", "dwebp", *times, 1.10);
    return 0;
}
