/*
 * Runs outside command-line tools to make and read the scenes' pictures. One table pairs an
 * encoding with a decoding command for each format, and the two functions below hand a row's
 * commands to WriteWithTool and DecodeWithTool.
 */
#include "tests/e2e/todays_formats.h"

#include "tests/e2e/picture_files.h"

namespace e2e {

const std::vector<ToolFormat>& TodaysFormats() {
    // The slideshow scene expects slides 0 to 4 from these rows, so a row more changes its list.
    // With 30 pixel rows, 1-j/h gives alpha 1 in row 0 and 1/30 in row 29.
    static const std::vector<ToolFormat> formats = {
        // Opaque at the top, fading to transparent at the bottom.
        {".png",
         {"convert-im6.q16", "{in}", "-alpha", "set", "-channel", "A", "-fx", "1-j/h", "+channel",
          "-depth", "8", "png32:{out}"},
         {"cp", "{in}", "{out}"},
         ".png",
         1},
        {".webp",
         {"cwebp", "-quiet", "-q", "80", "{in}", "-o", "{out}"},
         {"dwebp", "-quiet", "{in}", "-ppm", "-o", "{out}"},
         ".ppm",
         0},
        {".tif",
         {"convert-im6.q16", "{in}", "-compress", "lzw", "{out}"},
         {"tiff2rgba", "{in}", "{out}"},
         ".tif",
         0},
        {".heic",
         {"convert-im6.q16", "{in}", "-quality", "70", "{out}"},
         {"heif-convert", "{in}", "{out}"},
         ".png",
         0},
        {".jxl", {"cjxl", "--quiet", "{in}", "{out}"}, {"djxl", "{in}", "{out}"}, ".ppm", 0},
    };
    return formats;
}

bool WriteInFormat(const ToolFormat& format, const Image& picture, const std::string& path) {
    return WriteWithTool(picture, path, format.encode);
}

Image DecodeInFormat(const ToolFormat& format, const std::string& path) {
    return DecodeWithTool(path, format.decode, format.decodedExtension);
}

} // namespace e2e
