// Photo-like JPEG files for the benchmarks: smooth gradients with fine grain, compressed at
// quality 90 with 2 x 2 chroma sampling. The seed shifts the gradients, so that files of
// different seeds differ throughout.
#pragma once

#include "tools/jpeg_writer.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <jpeglib.h>
#include <string>
#include <vector>

inline void WritePhoto(const std::string& path, int width, int height, unsigned seed = 0,
                       const jpeg_writer::CompressOptions& options = {}) {
    jpeg_writer::Samples s{width, height, 3, {}};
    s.data.resize(3 * static_cast<std::size_t>(width) * height);
    unsigned noise = 12345 + seed;
    const double shift = 300.0 * seed;
    std::uint8_t* p = s.data.data();
    for (int row = 0; row < height; ++row) {
        const double y = row + shift;
        for (int x = 0; x < width; ++x, p += 3) {
            noise = noise * 1103515245u + 12345u;
            const int grain = static_cast<int>((noise >> 16) & 7);
            p[0] = static_cast<JSAMPLE>(128 + 100 * std::sin(x / 700.0 + y / 1100.0) / 1.2 + grain);
            p[1] = static_cast<JSAMPLE>(120 + 90 * std::cos(y / 500.0) / 1.1 + grain);
            p[2] = static_cast<JSAMPLE>(110 + 80 * std::sin((x + y) / 900.0) + grain);
        }
    }
    const std::string bytes = jpeg_writer::Compress(s, options);
    std::FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
}

// "photo00.jpg", "photo01.jpg", ...
inline std::string PhotoName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "photo%02d.jpg", i);
    return name;
}

// count photos in folder, distinct of them each copied in turn: the decoder's work is the
// same for all.
inline void MakePhotoFolder(const std::filesystem::path& folder, int count, int distinct, int width,
                            int height) {
    std::filesystem::create_directories(folder);
    for (int i = 0; i < distinct; ++i)
        WritePhoto((folder / PhotoName(i)).string(), width, height, static_cast<unsigned>(i));
    for (int i = distinct; i < count; ++i)
        std::filesystem::copy_file(folder / PhotoName(i % distinct), folder / PhotoName(i));
}
