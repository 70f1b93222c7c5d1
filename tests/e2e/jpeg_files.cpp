#include "tests/e2e/jpeg_files.h"

#include "tests/e2e/child_process.h"

#include <cstdio>
#include <fstream>

namespace e2e {
namespace {

std::string BinaryPpm(const Image& picture) {
    std::string ppm =
        "P6\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n255\n";
    for (std::uint32_t p : picture.pixels)
        for (int shift : {16, 8, 0})
            ppm.push_back(static_cast<char>((p >> shift) & 0xFF));
    return ppm;
}

// A binary P6 file with 8-bit samples, as djpeg writes it.
Image ParsePpm(const std::string& ppm) {
    int width = 0, height = 0, max = 0, used = 0;
    if (std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &width, &height, &max, &used) != 3 ||
        max != 255 || width <= 0 || height <= 0)
        return {};
    const std::size_t start = static_cast<std::size_t>(used) + 1;
    if (ppm.size() < start + static_cast<std::size_t>(width) * height * 3)
        return {};
    Image image(width, height, 0);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const auto* p = reinterpret_cast<const unsigned char*>(ppm.data() + start + 3 * i);
        image.pixels[i] = std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    }
    return image;
}

} // namespace

bool WriteJpeg(const Image& picture, const std::string& path, int quality) {
    const std::string ppm = path + ".ppm";
    {
        std::ofstream out(ppm, std::ios::binary);
        out << BinaryPpm(picture);
        if (!out.flush())
            return false;
    }
    const RunResult result =
        Run({"cjpeg", "-quality", std::to_string(quality), "-outfile", path, ppm});
    std::remove(ppm.c_str());
    return result.status == 0;
}

Image DecodeFast(const std::string& path) {
    const RunResult result = Run({"djpeg", "-dct", "fast", "-nosmooth", "-ppm", path});
    return result.status == 0 ? ParsePpm(result.out) : Image{};
}

} // namespace e2e
