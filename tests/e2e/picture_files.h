// Picture files for the scenes in the formats the program reads, written and read back by
// independent tools: ImageMagick 6 for GIF and BMP, the PPM form every such tool speaks.
#pragma once

#include "tests/e2e/screen_image.h"

#include <string>
#include <vector>

namespace e2e {

// A binary P6 file with 8-bit samples.
std::string BinaryPpm(const Image& picture);
// Such a file's pixels; an empty image when it is not one.
Image ParsePpm(const std::string& ppm);

// Writes picture to path with convert-im6.q16, in the format the path's extension names,
// passing options (e.g. {"-colors", "256"}) before the output; false on failure.
bool WriteWithImageMagick(const Image& picture, const std::string& path,
                          const std::vector<std::string>& options = {});
// The first image of the file as ImageMagick 6 reads it; empty when it cannot.
Image DecodeWithImageMagick(const std::string& path);

// Writes picture to path with a format's own encoder: argv, in which "{in}" stands for a PPM
// file of the picture and "{out}" for path; false on failure.
bool WriteWithTool(const Image& picture, const std::string& path, std::vector<std::string> argv);
// The picture a format's own decoder makes of path: argv, in which "{in}" stands for path and
// "{out}" for a file of the given extension (".ppm", ".png"), that file's pixels composited over
// the view pane's light grey as ImageMagick 6 does; empty when either fails.
Image DecodeWithTool(const std::string& path, std::vector<std::string> argv,
                     const std::string& extension);

} // namespace e2e
