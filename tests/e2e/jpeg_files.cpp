/*
 * Both directions go through the command-line JPEG tools and binary PPM: pixels are written out
 * for cjpeg, and djpeg's standard output is parsed back, a non-zero exit status giving an empty
 * image.
 */
#include "tests/e2e/jpeg_files.h"

#include "tests/e2e/child_process.h"
#include "tests/e2e/picture_files.h"

#include <cstdio>
#include <fstream>

namespace e2e {

bool WriteJpeg(const Image& picture, const std::string& path, int quality) {
    const std::string ppm = path + ".ppm";
    {
        // The inner scope closes the stream before cjpeg opens the file; the flush makes a failed
        // write show here, not as a truncated picture.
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

Image DecodeFastScaled(const std::string& path, int eighths) {
    const RunResult result = Run({"djpeg", "-dct", "fast", "-nosmooth", "-scale",
                                  std::to_string(eighths) + "/8", "-ppm", path});
    return result.status == 0 ? ParsePpm(result.out) : Image{};
}

} // namespace e2e
