// JPEG files for the scenes, made with cjpeg, and their pixels as the independent decoder
// djpeg gives them.
#pragma once

#include "tests/e2e/screen_image.h"

#include <string>

namespace e2e {

// Writes picture as a JPEG file at path; false on failure.
bool WriteJpeg(const Image& picture, const std::string& path, int quality = 90);
// djpeg's decoding with the fast integer DCT and without fancy upsampling, the program's
// default options; an empty image when djpeg fails.
Image DecodeFast(const std::string& path);
// The same at the library's scale eighths / 8.
Image DecodeFastScaled(const std::string& path, int eighths);

} // namespace e2e
