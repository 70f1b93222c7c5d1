/*
 * Pictures pass between the scenes and outside converters as binary PPM. Writing puts the pixels
 * in a temporary file beside the target, runs the encoder on it and removes it; reading runs a
 * decoder and parses the PPM that ImageMagick prints. Success is judged by the tools' exit status,
 * and a failed decode comes back as an empty image.
 */
#include "tests/e2e/picture_files.h"

#include "tests/e2e/child_process.h"

#include <cstdio>
#include <fstream>

namespace e2e {

std::string BinaryPpm(const Image& picture) {
    std::string ppm =
        "P6\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n255\n";
    // Pixels are 0xRRGGBB, so the shifts emit red, green, blue, the sample order P6 requires.
    for (std::uint32_t p : picture.pixels)
        for (int shift : {16, 8, 0})
            ppm.push_back(static_cast<char>((p >> shift) & 0xFF));
    return ppm;
}

Image ParsePpm(const std::string& ppm) {
    int width = 0, height = 0, max = 0, used = 0;
    if (std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &width, &height, &max, &used) != 3 ||
        max != 255 || width <= 0 || height <= 0)
        return {};
    // The %n count ends right after the maximum value, and exactly one whitespace byte precedes
    // the samples. For "P6\n301 203\n255\n" used is 14 and the samples start at 15; skipping more
    // could swallow samples that look like blanks.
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

namespace {

// argv with "{in}" and "{out}" replaced inside each argument.
std::vector<std::string> WithFiles(std::vector<std::string> argv, const std::string& in,
                                   const std::string& out) {
    // Replaces the first occurrence of each token in an argument, so a token may sit inside a
    // longer one, such as an option with the path attached.
    for (std::string& arg : argv)
        for (const auto& [token, path] : {std::pair{"{in}", &in}, std::pair{"{out}", &out}})
            if (const std::size_t at = arg.find(token); at != std::string::npos)
                arg.replace(at, std::string(token).size(), *path);
    return argv;
}

} // namespace

bool WriteWithTool(const Image& picture, const std::string& path, std::vector<std::string> argv) {
    const std::string ppm = path + ".in.ppm";
    {
        std::ofstream out(ppm, std::ios::binary);
        out << BinaryPpm(picture);
        if (!out.flush())
            return false;
    }
    const RunResult result = Run(WithFiles(std::move(argv), ppm, path));
    std::remove(ppm.c_str());
    return result.status == 0;
}

Image DecodeWithTool(const std::string& path, std::vector<std::string> argv,
                     const std::string& extension) {
    const std::string decoded = path + ".decoded" + extension;
    if (Run(WithFiles(std::move(argv), path, decoded)).status != 0)
        return {};
    // Flattening removes transparency, which PPM cannot hold; 192 per channel is the pane's grey,
    // so the result compares directly with the screen.
    const RunResult flat = Run({"convert-im6.q16", decoded, "-background", "rgb(192,192,192)",
                                "-flatten", "-depth", "8", "ppm:-"});
    std::remove(decoded.c_str());
    return flat.status == 0 ? ParsePpm(flat.out) : Image{};
}

bool WriteWithImageMagick(const Image& picture, const std::string& path,
                          const std::vector<std::string>& options) {
    const std::string ppm = path + ".ppm";
    {
        std::ofstream out(ppm, std::ios::binary);
        out << BinaryPpm(picture);
        if (!out.flush())
            return false;
    }
    std::vector<std::string> argv{"convert-im6.q16", ppm};
    // ImageMagick applies options in order, so they follow the input they change and precede the
    // output.
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(path);
    const RunResult result = Run(argv);
    std::remove(ppm.c_str());
    return result.status == 0;
}

Image DecodeWithImageMagick(const std::string& path) {
    // The [0] suffix selects the first frame, so an animated file yields one picture.
    const RunResult result = Run({"convert-im6.q16", path + "[0]", "-depth", "8", "ppm:-"});
    return result.status == 0 ? ParsePpm(result.out) : Image{};
}

} // namespace e2e
