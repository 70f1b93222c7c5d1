/*
 * Turns a started decompression into a bottom-up bitmap of 24-bit blue, green, red rows or 8-bit
 * indices. SetUpJpegSurface fills the header from the output size, and SurfaceJpegRows derives the
 * row layout from that header once the bitmap exists. ConvertJpegRow then serves the rows whose
 * samples cannot be decoded in place.
 */
#include "decode/jpeg/jpeg_surface.h"

#include "decode/surface/display_surface.h"
#include "decode/surface/surface_bitmap.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

void StoreRgb(std::uint8_t* out, const JSAMPLE* in, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x, in += 3, out += 3) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
    }
}

void StoreGrey(std::uint8_t* out, const JSAMPLE* in, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x, out += 3)
        out[0] = out[1] = out[2] = in[x];
}

// a x b / 255, rounded to the nearest.
std::uint8_t Scaled(unsigned a, unsigned b) {
    // 200 x 128 gives (25600 + 127) / 255 = 100; the largest product, 255 x 255, gives 255, so the
    // result fits a byte.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

// Every CMYK file is taken as stored inverted (0 = full ink), with or without an Adobe marker:
// nearly all are written that way, and other decoders show them so.
void StoreCmyk(std::uint8_t* out, const JSAMPLE* in, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x, in += 4, out += 3) {
        // The fourth sample is the inverted black: 255 leaves the colour as it is, 0 makes it
        // black.
        out[0] = Scaled(in[2], in[3]);
        out[1] = Scaled(in[1], in[3]);
        out[2] = Scaled(in[0], in[3]);
    }
}

} // namespace

void SetUpJpegSurface(const JpegSession& s) {
    const jpeg_decompress_struct& c = s.object;
    ResetSurfaceHeader();
    // Checked at 24 bits even for a paletted picture, so the display's depth does not change which
    // sizes are accepted.
    if (!CheckSurfaceSize(c.output_width, c.output_height, 24))
        return;
    SetJpegSurfaceHeader(static_cast<std::int32_t>(c.output_width),
                         static_cast<std::int32_t>(c.output_height), s.paletted);
    // The output differs from the image when the library decodes at a reduced scale; the file's
    // own size is then kept beside it.
    if (c.output_width != c.image_width || c.output_height != c.image_height) {
        Surface.naturalWidth = static_cast<std::int32_t>(c.image_width);
        Surface.naturalHeight = static_cast<std::int32_t>(c.image_height);
    }
}

void SetJpegSurfaceHeader(std::int32_t width, std::int32_t height, bool paletted) {
    Surface.header.biWidth = width;
    Surface.header.biHeight = height;
    Surface.header.biBitCount = paletted ? 8 : 24;
    // Pads rows to a multiple of four bytes. Width 5 takes 15 + 1 = 16 bytes at 24 bits, since 3w
    // + w is 4w, and 5 + 3 = 8 at 8 bits.
    Surface.rowPad = paletted ? (-width & 3) : (width & 3);
}

JpegRows SurfaceJpegRows() {
    const BITMAPINFOHEADER& h = Surface.header;
    if (!Surface.bits)
        return JpegRows{};
    const std::uint64_t stride = static_cast<std::uint64_t>(h.biWidth) * (h.biBitCount / 8) +
                                 static_cast<std::uint64_t>(Surface.rowPad);
    return JpegRows{Surface.bits, stride, h.biHeight, h.biBitCount == 8, false, false};
}

void ConvertJpegRow(const jpeg_decompress_struct& c, const JSAMPLE* row, std::uint8_t* out) {
    if (c.out_color_space == JCS_EXT_BGR)
        std::memcpy(out, row, 3 * std::size_t{c.output_width});
    else if (c.out_color_space == JCS_RGB)
        StoreRgb(out, row, c.output_width);
    else if (c.out_color_space == JCS_CMYK)
        StoreCmyk(out, row, c.output_width);
    else
        StoreGrey(out, row, c.output_width);
}

// JCS_RGB here implies a quantised picture with a colour map, because the options turn unquantised
// RGB into JCS_EXT_BGR. Entries past the map's actual colours stay black.
void JpegPaletteColours(const jpeg_decompress_struct& c, std::uint8_t (&colours)[256 * 3]) {
    std::fill(std::begin(colours), std::end(colours), 0);
    const bool rgb = c.out_color_space == JCS_RGB;
    for (int i = 0; i < 256; ++i) {
        std::uint8_t* colour = colours + 3 * i;
        if (!rgb)
            colour[0] = colour[1] = colour[2] = static_cast<std::uint8_t>(i);
        else if (i < c.actual_number_of_colors)
            for (int k = 0; k < 3; ++k)
                colour[k] = c.colormap[k][i];
    }
}

// Needs the decompression started and not yet finished, as the colour map lives in the library's
// image pool.
void BuildJpegPalette(const jpeg_decompress_struct& c) {
    std::uint8_t colours[256 * 3];
    JpegPaletteColours(c, colours);
    InstallPalette(colours, 256);
}
