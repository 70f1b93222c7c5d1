// A PNG file's text: the keyword and text of a tEXt, zTXt or iTXt chunk.
#pragma once

#include <string>

struct PngText {
    std::string keyword;
    std::string text;
};
