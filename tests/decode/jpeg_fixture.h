// JPEG files made with the library's compressor, the surface read back as colours, and the
// independent decoder djpeg for reference pictures.
#pragma once

#include "decode/surface/display_surface.h"
#include "tools/jpeg_writer.h"

#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <string>
#include <vector>

namespace jpeg_test {

using jpeg_writer::Compress;
using jpeg_writer::CompressOptions;
using jpeg_writer::Samples;

// A bright picture (no sample below 60) with sharp edges every 5 pixels, so that the
// decoder's options show in its output. CMYK is stored inverted, as Adobe files are.
inline Samples MakeSamples(int width, int height, int components) {
    Samples s{width, height, components, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c) {
                const int edge = ((x / 5 + y / 5 + c) & 1) * 80;
                s.data.push_back(
                    static_cast<std::uint8_t>(60 + edge + (x * 3 + y * 2 + c * 40) % 100));
            }
    return s;
}

// A baseline picture whose SOF declares 12-bit samples, which the decoder refuses.
inline std::string WithTwelveBitSamples(std::string bytes) {
    const std::size_t sof = bytes.find("\xFF\xC0");
    bytes[sof + 4] = 12;
    return bytes;
}

// A decoded picture as red, green, blue per pixel, top row first.
struct Rgb {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> data;
    bool operator==(const Rgb&) const = default;
};

// The PPM or PGM picture a shell command prints; grey output widened to RGB.
inline Rgb PnmOutput(const std::string& command) {
    std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    Rgb rgb;
    if (!pipe)
        return rgb;
    char kind[3] = {};
    int maxValue = 0;
    if (std::fscanf(pipe, "%2s %d %d %d", kind, &rgb.width, &rgb.height, &maxValue) == 4) {
        std::fgetc(pipe);
        const int channels = kind[1] == '6' ? 3 : 1;
        std::vector<std::uint8_t> raw(static_cast<std::size_t>(rgb.width) * rgb.height * channels);
        raw.resize(std::fread(raw.data(), 1, raw.size(), pipe));
        for (std::size_t i = 0; i < raw.size(); i += channels)
            for (int k = 0; k < 3; ++k)
                rgb.data.push_back(raw[i + (channels == 3 ? k : 0)]);
    }
    pclose(pipe);
    return rgb;
}

// djpeg's decoding of a host file with the given options.
inline Rgb Djpeg(const std::string& hostPath, const std::string& options) {
    return PnmOutput("djpeg " + options + " -pnm '" + hostPath + "'");
}

inline std::size_t SurfaceStride() {
    const BITMAPINFOHEADER& h = Surface.header;
    return static_cast<std::size_t>(h.biWidth) * (h.biBitCount / 8) +
           static_cast<std::size_t>(Surface.rowPad);
}

// The surface as colours: 24-bit pixels read as blue, green, red; 8-bit ones through the
// logical palette.
inline Rgb SurfaceColours() {
    const BITMAPINFOHEADER& h = Surface.header;
    Rgb rgb{h.biWidth, h.biHeight, {}};
    if (!Surface.bits)
        return rgb;
    for (int r = 0; r < h.biHeight; ++r) {
        const std::uint8_t* row = Surface.bits + SurfaceStride() * (h.biHeight - 1 - r);
        for (int x = 0; x < h.biWidth; ++x) {
            if (h.biBitCount == 8) {
                const PALETTEENTRY& e = Surface.logPalette.palPalEntry[row[x]];
                rgb.data.insert(rgb.data.end(), {e.peRed, e.peGreen, e.peBlue});
            } else {
                const std::uint8_t* p = row + 3 * x;
                rgb.data.insert(rgb.data.end(), {p[2], p[1], p[0]});
            }
        }
    }
    return rgb;
}

} // namespace jpeg_test
