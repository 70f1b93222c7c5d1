// HEIF files (HEVC or AV1 coded) made with the library's own encoders from samples in memory,
// for the tests and the benchmarks alike. Lossless files keep colour as RGB, 4:4:4, so that
// they decode to exactly the samples they were made from.
#pragma once

#include <libheif/heif.h>

#include <cstdint>
#include <string>
#include <vector>

namespace heif_files {

struct Samples {
    int width;
    int height;
    int channels;                    // 1 grey, 3 RGB, 4 RGB and alpha
    int bits;                        // 8, or more in 16-bit samples
    std::vector<std::uint16_t> data; // channels per pixel, rows top first
};

struct Options {
    heif_compression_format format = heif_compression_HEVC;
    bool lossless = true;
    int quality = 90; // when lossy
    std::vector<std::uint8_t> iccProfile;
    std::vector<std::uint8_t> exif; // a TIFF header and its directories
};

namespace detail {

inline heif_error Append(heif_context*, const void* data, size_t size, void* userdata) {
    auto* out = static_cast<std::string*>(userdata);
    out->append(static_cast<const char*>(data), size);
    return {heif_error_Ok, heif_suberror_Unspecified, "Success"};
}

inline heif_image* Image(const Samples& s) {
    const bool grey = s.channels == 1;
    const bool deep = s.bits > 8;
    heif_chroma chroma = heif_chroma_monochrome;
    if (!grey)
        chroma = s.channels == 4
                     ? (deep ? heif_chroma_interleaved_RRGGBBAA_LE : heif_chroma_interleaved_RGBA)
                     : (deep ? heif_chroma_interleaved_RRGGBB_LE : heif_chroma_interleaved_RGB);
    heif_image* image = nullptr;
    heif_image_create(s.width, s.height, grey ? heif_colorspace_monochrome : heif_colorspace_RGB,
                      chroma, &image);
    const heif_channel channel = grey ? heif_channel_Y : heif_channel_interleaved;
    heif_image_add_plane(image, channel, s.width, s.height, s.bits);
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(image, channel, &stride);
    const std::size_t perRow = static_cast<std::size_t>(s.width) * s.channels;
    for (int y = 0; y < s.height; ++y)
        for (std::size_t i = 0; i < perRow; ++i) {
            const std::uint16_t v = s.data[y * perRow + i];
            std::uint8_t* to = plane + static_cast<std::ptrdiff_t>(y) * stride;
            if (deep) {
                to[2 * i] = static_cast<std::uint8_t>(v & 0xff);
                to[2 * i + 1] = static_cast<std::uint8_t>(v >> 8);
            } else {
                to[i] = static_cast<std::uint8_t>(v);
            }
        }
    return image;
}

} // namespace detail

// The file's bytes; empty when the library cannot encode them.
inline std::string Encode(const Samples& s, const Options& o = {}) {
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    std::string file;
    if (heif_context_get_encoder_for_format(context, o.format, &encoder).code == heif_error_Ok) {
        heif_image* image = detail::Image(s);
        heif_color_profile_nclx* nclx = heif_nclx_color_profile_alloc();
        if (o.lossless) {
            heif_encoder_set_lossless(encoder, 1);
            heif_encoder_set_parameter(encoder, "chroma", "444");
            nclx->matrix_coefficients = heif_matrix_coefficients_RGB_GBR;
            nclx->full_range_flag = 1;
        } else {
            heif_encoder_set_lossy_quality(encoder, o.quality);
        }
        heif_image_set_nclx_color_profile(image, nclx);
        heif_nclx_color_profile_free(nclx);
        if (!o.iccProfile.empty())
            heif_image_set_raw_color_profile(image, "prof", o.iccProfile.data(),
                                             o.iccProfile.size());
        heif_image_handle* handle = nullptr;
        heif_writer writer{1, detail::Append};
        if (heif_context_encode_image(context, image, encoder, nullptr, &handle).code ==
                heif_error_Ok &&
            (o.exif.empty() || heif_context_add_exif_metadata(context, handle, o.exif.data(),
                                                              static_cast<int>(o.exif.size()))
                                       .code == heif_error_Ok) &&
            heif_context_write(context, &writer, &file).code != heif_error_Ok)
            file.clear();
        heif_image_handle_release(handle);
        heif_image_release(image);
        heif_encoder_release(encoder);
    }
    heif_context_free(context);
    return file;
}

} // namespace heif_files
