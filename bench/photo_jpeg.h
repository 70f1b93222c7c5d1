// Photo-like JPEG files for the benchmarks: smooth gradients with fine grain, compressed at
// quality 90 with 2 x 2 chroma sampling. The seed shifts the gradients, so that files of
// different seeds differ throughout.
#pragma once

#include <cmath>
#include <cstdio>
#include <jpeglib.h>
#include <string>
#include <vector>

// Rows are made one at a time and handed straight to libjpeg, so only one row is held in memory.
// The noise state runs on through the whole picture, and the same seed and size give the same
// samples. Errors go to libjpeg's standard handler, which ends the process.
inline void WritePhoto(const std::string& path, int width, int height, unsigned seed = 0) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    jpeg_compress_struct c;
    jpeg_error_mgr errors;
    c.err = jpeg_std_error(&errors);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, out);
    c.image_width = static_cast<JDIMENSION>(width);
    c.image_height = static_cast<JDIMENSION>(height);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults depend on the colour space, so that is set first; the quality follows because
    // the defaults would overwrite it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> row(3 * static_cast<std::size_t>(width));
    unsigned noise = 12345 + seed;
    // Seed 2 moves the gradients by 600 rows.
    const double shift = 300.0 * seed;
    while (c.next_scanline < c.image_height) {
        const double y = c.next_scanline + shift;
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245u + 12345u;
            const int grain = static_cast<int>((noise >> 16) & 7);
            row[3 * x] =
                static_cast<JSAMPLE>(128 + 100 * std::sin(x / 700.0 + y / 1100.0) / 1.2 + grain);
            row[3 * x + 1] = static_cast<JSAMPLE>(120 + 90 * std::cos(y / 500.0) / 1.1 + grain);
            row[3 * x + 2] = static_cast<JSAMPLE>(110 + 80 * std::sin((x + y) / 900.0) + grain);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(out);
}
