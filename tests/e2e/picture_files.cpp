/*
 * Exchanges pictures with ImageMagick as binary PPM: writing goes through a temporary PPM beside
 * the target, decoding parses the PPM that convert prints. Pixels are 0xRRGGBB numbers in memory
 * and red, green, blue bytes in the PPM.
 */
#include "tests/e2e/picture_files.h"

#include "tests/e2e/child_process.h"

#include <cstdio>
#include <fstream>

namespace e2e {

std::string BinaryPpm(const Image& picture) {
    std::string ppm =
        "P6\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n255\n";
    for (std::uint32_t p : picture.pixels)
        for (int shift : {16, 8, 0})
            ppm.push_back(static_cast<char>((p >> shift) & 0xFF));
    return ppm;
}

Image ParsePpm(const std::string& ppm) {
    int width = 0, height = 0, max = 0, used = 0;
    // sscanf does not count %n, so a full header gives 3. For "P6\n2 1\n255\n" used is 10, and the
    // single blank after 255 puts the first sample at 11.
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

bool WriteWithImageMagick(const Image& picture, const std::string& path,
                          const std::vector<std::string>& options) {
    const std::string ppm = path + ".ppm";
    {
        std::ofstream out(ppm, std::ios::binary);
        out << BinaryPpm(picture);
        // The flush shows write errors, and the end of the block closes the file before convert
        // reads it.
        if (!out.flush())
            return false;
    }
    std::vector<std::string> argv{"convert-im6.q16", ppm};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(path);
    const RunResult result = Run(argv);
    std::remove(ppm.c_str());
    return result.status == 0;
}

Image DecodeWithImageMagick(const std::string& path) {
    // [0] keeps an animation to one picture, and -depth 8 gives the maximum of 255 that ParsePpm
    // demands.
    const RunResult result = Run({"convert-im6.q16", path + "[0]", "-depth", "8", "ppm:-"});
    return result.status == 0 ? ParsePpm(result.out) : Image{};
}

} // namespace e2e
