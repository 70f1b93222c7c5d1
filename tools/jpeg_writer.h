// JPEG files made with the library's compressor from samples in memory, for the tests and the
// benchmarks alike.
#pragma once

#include <cstdint>
#include <cstdio> // before jpeglib.h, which uses FILE
#include <cstdlib>
#include <jpeglib.h>
#include <string>
#include <utility>
#include <vector>

namespace jpeg_writer {

struct Samples {
    int width;
    int height;
    int components; // 1 grey, 3 RGB, 4 CMYK
    std::vector<std::uint8_t> data;
};

struct CompressOptions {
    int quality = 90;
    bool adobeMarker = true; // false leaves it out of a CMYK file, as some writers do
    int smoothing = 0;
    bool progressive = false;
    int restartRows = 0; // restart markers every so many MCU rows; 0 for none
    // Markers written after the header, in order: the marker code (e.g. JPEG_APP0 + 1) and the
    // bytes after its length.
    std::vector<std::pair<int, std::string>> markers = {};
};

inline std::string Compress(const Samples& s, const CompressOptions& o = {}) {
    static const J_COLOR_SPACE kSpaces[] = {JCS_UNKNOWN, JCS_GRAYSCALE, JCS_UNKNOWN, JCS_RGB,
                                            JCS_CMYK};
    jpeg_compress_struct c;
    jpeg_error_mgr errors;
    c.err = jpeg_std_error(&errors);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(s.width);
    c.image_height = static_cast<JDIMENSION>(s.height);
    c.input_components = s.components;
    c.in_color_space = kSpaces[s.components];
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, o.quality, TRUE);
    c.write_Adobe_marker = c.write_Adobe_marker && o.adobeMarker;
    c.smoothing_factor = o.smoothing;
    if (o.progressive)
        jpeg_simple_progression(&c);
    c.restart_in_rows = o.restartRows;
    jpeg_start_compress(&c, TRUE);
    for (const auto& [code, bytes] : o.markers)
        jpeg_write_marker(&c, code, reinterpret_cast<const JOCTET*>(bytes.data()),
                          static_cast<unsigned>(bytes.size()));
    const std::size_t stride = static_cast<std::size_t>(s.width) * s.components;
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(s.data.data() + stride * c.next_scanline);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string bytes(reinterpret_cast<char*>(out), size);
    std::free(out);
    return bytes;
}

} // namespace jpeg_writer
