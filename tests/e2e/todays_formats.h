// Today's picture formats for the scenes: each file written by the format's own encoder and
// read back by its own decoder, composited over the view pane's grey.
#pragma once

#include "tests/e2e/screen_image.h"

#include <string>
#include <vector>

namespace e2e {

struct ToolFormat {
    std::string extension; // of the file, with its dot
    std::vector<std::string> encode;
    std::vector<std::string> decode;
    std::string decodedExtension;
    int tolerance; // of the comparison with the decoder's pixels: alpha rounding
};

// PNG with alpha, WebP, TIFF, HEIC and JPEG XL.
const std::vector<ToolFormat>& TodaysFormats();

// Writes picture to path with the format's encoder; false on failure.
bool WriteInFormat(const ToolFormat& format, const Image& picture, const std::string& path);
// The file's pixels as the format's decoder gives them; empty when it cannot.
Image DecodeInFormat(const ToolFormat& format, const std::string& path);

} // namespace e2e
