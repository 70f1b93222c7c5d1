/*
 * Turns the bytes of a binary PGM, PPM or PAM file into 8-bit RGB pixels and measures how far two
 * such pictures lie apart. The magic number picks one of two header parsers, which fill the same
 * struct. Its ranges and the exact length of the sample data are checked before any sample is
 * read, so the pixel loop indexes without checks of its own. A failure at any stage ends in an
 * empty picture.
 */
#include "tests/tools/corpus_pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace corpus_pictures {

namespace {

struct Header {
    int width = 0;
    int height = 0;
    int depth = 0;
    int maxval = 0;
    std::size_t samplesAt = 0;
};

// The number at `at` in a P5 or P6 header, after white space and comment lines; -1 if none.
int NextNumber(const std::string& file, std::size_t& at) {
    for (;;) {
        while (at < file.size() && std::isspace(static_cast<unsigned char>(file[at])))
            ++at;
        if (at >= file.size() || file[at] != '#')
            break;
        // A comment without a line end leaves `at` at npos, which ends both loops and gives -1.
        at = file.find('\n', at);
    }
    // Starting at -1 tells a missing number from 0. The limit stops after at most seven digits, so
    // the int cannot overflow.
    int value = -1;
    while (at < file.size() && std::isdigit(static_cast<unsigned char>(file[at])) &&
           value < 1'000'000)
        value = std::max(value, 0) * 10 + (file[at++] - '0');
    return value;
}

bool ParsePnmHeader(const std::string& file, Header& h) {
    std::size_t at = 2;
    h.depth = file[1] == '5' ? 1 : 3;
    h.width = NextNumber(file, at);
    h.height = NextNumber(file, at);
    h.maxval = NextNumber(file, at);
    // Just one white space byte ends the header; skipping more could swallow samples whose values
    // look like white space.
    h.samplesAt = at + 1;
    return at < file.size() && std::isspace(static_cast<unsigned char>(file[at]));
}

// The header's lines up to ENDHDR; TUPLTYPE and comment lines are passed over.
bool ParsePamHeader(const std::string& file, Header& h) {
    const std::size_t end = file.find("\nENDHDR\n");
    // In "P7\nENDHDR\n" the match is at 2, and end - 3 would wrap around.
    if (end == std::string::npos || end < 3)
        return false;
    std::istringstream lines(file.substr(3, end - 3));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        int* field = key == "WIDTH"    ? &h.width
                     : key == "HEIGHT" ? &h.height
                     : key == "DEPTH"  ? &h.depth
                     : key == "MAXVAL" ? &h.maxval
                                       : nullptr;
        // A field that never appears stays 0 and fails the range checks in ParseHeader.
        if (field && !(words >> *field))
            return false;
    }
    h.samplesAt = end + 8;
    return true;
}

bool ParseHeader(const std::string& file, Header& h) {
    const bool pnm = file.starts_with("P5") || file.starts_with("P6");
    if (!(pnm ? ParsePnmHeader(file, h) : file.starts_with("P7\n") && ParsePamHeader(file, h)))
        return false;
    if (h.width <= 0 || h.height <= 0 || h.depth < 1 || h.depth > 4 || h.maxval < 1 ||
        h.maxval > 65535)
        return false;
    const std::size_t samples = static_cast<std::size_t>(h.width) * h.height * h.depth;
    return file.size() - h.samplesAt == samples * (h.maxval > 255 ? 2 : 1);
}

} // namespace

e2e::Image ShownNetpbm(const std::string& file) {
    Header h;
    if (!ParseHeader(file, h))
        return {};
    const std::size_t bytes = h.maxval > 255 ? 2 : 1;
    const auto* data = reinterpret_cast<const std::uint8_t*>(file.data()) + h.samplesAt;
    auto sample = [&](std::size_t i) {
        const std::uint8_t* p = data + i * bytes;
        const int v = bytes == 2 ? p[0] << 8 | p[1] : p[0];
        // Rounds to nearest: 512 of 1023 gives (130560 + 511) / 1023 = 128.
        return (v * 255 + h.maxval / 2) / h.maxval;
    };
    // Depths 2 and 4 carry alpha as their last channel.
    const bool alpha = h.depth % 2 == 0;
    const int colours = alpha ? h.depth - 1 : h.depth;
    e2e::Image image(h.width, h.height, 0);
    for (std::size_t p = 0; p < image.pixels.size(); ++p) {
        const std::size_t first = p * static_cast<std::size_t>(h.depth);
        const int a = alpha ? sample(first + colours) : 255;
        for (int c = 0; c < 3; ++c) {
            const int v = sample(first + (colours == 1 ? 0 : c));
            // Red goes in first and ends in bits 16 to 23. A sample of 100 with alpha 128 gives
            // (12800 + 24384 + 127) / 255 = 146.
            image.pixels[p] = image.pixels[p] << 8 |
                              static_cast<std::uint32_t>((v * a + 192 * (255 - a) + 127) / 255);
        }
    }
    return image;
}

int LargestDifference(const e2e::Image& a, const e2e::Image& b) {
    // Two empty pictures pass this test and give 0, not -1.
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size())
        return -1;
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift : {0, 8, 16})
            largest = std::max(largest, std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xFF) -
                                                 static_cast<int>((b.pixels[i] >> shift) & 0xFF)));
    return largest;
}

} // namespace corpus_pictures
