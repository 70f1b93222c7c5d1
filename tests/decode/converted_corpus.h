// The Targa and PPM/PGM pictures of ../shared/corpus (its manifest's tga and pnm files in the
// tga/ and pnm/ folders) and what the program makes of each, by two routes:
//
// shown: ruvimo-dump loads the file as the program does. kShown: its picture is exactly the one
// cjpeg -quality 100 -smooth 25 -baseline and djpeg -dct fast -nosmooth make of it (the
// conversion and the synchronous decode make the same library calls). Otherwise the reason it
// gives. kNoKind: identification takes a file for a Targa picture only when it starts 0, 0, 2, 0
// (no identifier, no colour map, uncompressed true colour), so Targa files with an identifier,
// a map, grey or run-length data are not pictures to the program; nor are PBM files (P1, P4).
// kShownAsItsKind: a file of another kind by its bytes (a PNG file named .pbm) is shown by that
// kind's reader, exactly as ImageMagick shows it.
//
// converted: the file through its format's reader, whatever identification says.
// kCjpegStream: the temporary file holds the very JPEG stream cjpeg writes at those settings.
// Otherwise the reason the load gives, for a file cjpeg refuses as well: kNotPpm for PBM and
// PNG data; kMap15, kMap16 and a first entry other than 0 for colour maps (cjpeg: "Unsupported
// Targa colormap format"); kGrey16 for grey pictures of 16 bits (grey with alpha) and what was
// found in the fuzzed headers of image-rs/regression (cjpeg: "Invalid or unsupported Targa
// file"); kEnded for files that end inside their header.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace converted_corpus {

inline constexpr const char* kShown = nullptr;
inline constexpr const char* kCjpegStream = nullptr;
// Converted by the reader where cjpeg refuses the file.
inline constexpr const char kOursOnly[] = "converted, refused by cjpeg";
inline constexpr const char kNoKind[] =
    "not a picture the program reads (its first bytes match no kind)";
inline constexpr const char kShownAsItsKind[] = "shown by the reader of its own kind";
inline constexpr const char kEnded[] = "Premature end of input file";
inline constexpr const char kNotPpm[] =
    "Not a PPM or PGM file, or its width, height or maximum value is out of range";
inline constexpr const char kMap15[] =
    "a Targa colour map of 15-bit entries, which this program does not read";
inline constexpr const char kMap16[] =
    "a Targa colour map of 16-bit entries, which this program does not read";
inline constexpr const char kGrey16[] =
    "a grey Targa file of 16 bits per pixel, which this program does not read";
inline constexpr const char kInterlaced[] =
    "an interlaced Targa file, which this program does not read";

struct CorpusPicture {
    const char* file; // under ../shared/corpus
    const char* shown;
    const char* converted;
};

inline constexpr CorpusPicture kPictures[] = {
    {"pnm/generated-im/im_rose_P6_16bit.ppm", kShown, kCjpegStream},
    {"pnm/generated-netpbm/netpbm_granite_P2.pgm", kShown, kCjpegStream},
    {"pnm/generated-netpbm/netpbm_granite_P2_maxval65535.pgm", kShown, kCjpegStream},
    {"pnm/generated-netpbm/netpbm_granite_P5_maxval1000.pgm", kShown, kCjpegStream},
    {"pnm/generated-netpbm/netpbm_granite_P5_maxval65535.pgm", kShown, kCjpegStream},
    {"pnm/generated-netpbm/netpbm_rose_P3.ppm", kShown, kCjpegStream},
    {"pnm/generated-netpbm/netpbm_rose_P6_maxval15.ppm", kShown, kCjpegStream},
    {"pnm/generated-netpbm/netpbm_rose_odd_P3_maxval65535.ppm", kShown, kCjpegStream},
    {"pnm/image-rs/images/pbm/images/issue-794.pbm", kNoKind, kNotPpm},
    {"pnm/image-rs/images/pbm/images/narrow.pbm", kNoKind, kNotPpm},
    {"pnm/libjpeg-turbo/monkey16.pgm", kShown, kCjpegStream},
    {"pnm/libjpeg-turbo/testorig.ppm", kShown, kCjpegStream},
    {"pnm/pillow/16_bit_binary.pgm", kShown, kCjpegStream},
    {"pnm/pillow/courB08.pbm", kShownAsItsKind, kNotPpm},
    {"pnm/pillow/hopper.pnm", kShown, kCjpegStream},
    {"pnm/pillow/hopper.ppm", kShown, kCjpegStream},
    {"pnm/pillow/hopper_16bit.pgm", kShown, kCjpegStream},
    {"pnm/pillow/hopper_16bit_plain.pgm", kShown, kCjpegStream},
    {"pnm/pillow/hopper_1bit.pbm", kNoKind, kNotPpm},
    {"pnm/pillow/hopper_1bit_plain.pbm", kNoKind, kNotPpm},
    {"pnm/pillow/hopper_8bit.pgm", kShown, kCjpegStream},
    {"pnm/pillow/hopper_8bit.ppm", kShown, kCjpegStream},
    {"pnm/pillow/hopper_8bit_plain.pgm", kShown, kCjpegStream},
    {"pnm/pillow/hopper_8bit_plain.ppm", kShown, kCjpegStream},
    {"pnm/pillow/hopper_webp_bits.ppm", kShown, kCjpegStream},
    {"pnm/pillow/hopper_webp_write.ppm", kShown, kCjpegStream},
    // "P6 32 358888888632!": the header ends after the overlong height (cjpeg: "Numeric value
    // out of range in PPM file")
    {"pnm/pillow/negative_size.ppm", kEnded, kEnded},
    {"pnm/zigimg/pbm_ascii.pbm", kNoKind, kNotPpm},
    {"pnm/zigimg/pbm_binary.pbm", kNoKind, kNotPpm},
    {"pnm/zigimg/pgm_ascii_grayscale16.pgm", kShown, kCjpegStream},
    {"pnm/zigimg/pgm_ascii_grayscale8.pgm", kShown, kCjpegStream},
    {"pnm/zigimg/pgm_binary_grayscale16.pgm", kShown, kCjpegStream},
    {"pnm/zigimg/pgm_binary_grayscale8.pgm", kShown, kCjpegStream},
    {"pnm/zigimg/ppm_ascii_rgb24.ppm", kShown, kCjpegStream},
    {"pnm/zigimg/ppm_binary_rgb24.ppm", kShown, kCjpegStream},
    {"tga/generated-im/im_granite_grey_raw.tga", kNoKind, kCjpegStream},
    {"tga/generated-im/im_granite_grey_rle.tga", kNoKind, kCjpegStream},
    {"tga/generated-im/im_rose_24_raw.tga", kShown, kCjpegStream},
    {"tga/generated-im/im_rose_24_rle.tga", kNoKind, kCjpegStream},
    {"tga/generated-im/im_rose_32_alpha_rle.tga", kNoKind, kCjpegStream},
    {"tga/generated-im/im_rose_cmap_raw.tga", kNoKind, kCjpegStream},
    {"tga/generated-im/im_rose_cmap_rle.tga", kNoKind, kCjpegStream},
    {"tga/generated-netpbm/netpbm_granite_grey_rle.tga", kNoKind, kCjpegStream},
    {"tga/generated-netpbm/netpbm_rose_cmap16_raw.tga", kNoKind, kMap15},
    {"tga/generated-netpbm/netpbm_rose_cmap_raw.tga", kNoKind, kCjpegStream},
    {"tga/generated-netpbm/netpbm_rose_cmap_rle.tga", kNoKind, kCjpegStream},
    {"tga/generated-netpbm/netpbm_rose_odd_24_raw.tga", kNoKind, kCjpegStream},
    {"tga/generated-netpbm/netpbm_rose_odd_24_rle.tga", kNoKind, kCjpegStream},
    {"tga/image-rs/images/tga/encoding/black_white.tga", kNoKind, kCjpegStream},
    {"tga/image-rs/images/tga/testsuite/b5-attrib.tga", kShown, kCjpegStream},
    {"tga/image-rs/images/tga/testsuite/b5-cmap.tga", kNoKind, kMap15},
    {"tga/image-rs/images/tga/testsuite/b5-noattrib.tga", kShown, kCjpegStream},
    {"tga/image-rs/images/tga/testsuite/b5-unused-cmap.tga", kNoKind, kMap15},
    {"tga/image-rs/images/tga/testsuite/bottom_left.tga", kNoKind, kCjpegStream},
    {"tga/image-rs/images/tga/testsuite/bottom_right.tga", kNoKind, kCjpegStream},
    {"tga/image-rs/images/tga/testsuite/cbw8.tga", kNoKind, kCjpegStream},
    {"tga/image-rs/images/tga/testsuite/ccm8.tga", kNoKind, kMap16},
    {"tga/image-rs/images/tga/testsuite/cmap_offset.tga", kNoKind,
     "a Targa colour map starting at entry 39, which this program does not read"},
    {"tga/image-rs/images/tga/testsuite/ctc24.tga", kNoKind, kCjpegStream},
    {"tga/image-rs/images/tga/testsuite/top_left.tga", kNoKind, kCjpegStream},
    {"tga/image-rs/images/tga/testsuite/top_right.tga", kNoKind, kCjpegStream},
    {"tga/image-rs/images/tga/testsuite/ubw8.tga", kNoKind, kCjpegStream},
    {"tga/image-rs/images/tga/testsuite/ucm8.tga", kNoKind, kMap16},
    {"tga/image-rs/images/tga/testsuite/utc16.tga", kNoKind, kCjpegStream},
    {"tga/image-rs/images/tga/testsuite/utc24.tga", kNoKind, kCjpegStream},
    {"tga/image-rs/images/tga/testsuite/utc32.tga", kNoKind, kCjpegStream},
    {"tga/image-rs/regression/tga/bad-color-map.tga", kNoKind, kInterlaced},
    {"tga/image-rs/regression/tga/flip-zero-height.tga", kNoKind,
     "a Targa file of colour map type 2, which this program does not read"},
    {"tga/image-rs/regression/tga/flip-zero-height2.tga", kNoKind,
     "a Targa file of colour map type 218, which this program does not read"},
    {"tga/image-rs/regression/tga/orientation-zero-width.tga", kNoKind,
     "a Targa file of image type 0, which this program does not read"},
    {"tga/image-rs/regression/tga/overfull-image.tga", kNoKind, kInterlaced},
    {"tga/image-rs/regression/tga/sixteen-bit-gray-colormap.tga", kNoKind, kInterlaced},
    {"tga/image-rs/regression/tga/sixteen-bit-gray-colormap2.tga", kNoKind, kInterlaced},
    {"tga/image-rs/regression/tga/slice-copy-length.tga", kNoKind,
     "a colour-mapped Targa file without a colour map, which this program does not read"},
    {"tga/pillow/200x32_p_bl_raw_origin.tga", kNoKind, kCjpegStream},
    {"tga/pillow/cross_scan_line.tga", kNoKind, kCjpegStream},
    // The last literal packet runs past the end of the file; its missing pixel bytes read as
    // 255, as in plain data, so the picture converts whole; cjpeg stops with "Premature end of
    // input file" where it reads them.
    {"tga/pillow/cross_scan_line_truncated.tga", kNoKind, kOursOnly},
    {"tga/pillow/la.tga", kNoKind, kGrey16},
    {"tga/pillow/p_16.tga", kNoKind, kMap16},
    {"tga/pillow/p_8.tga", kNoKind, kEnded}, // the header alone
    {"tga/pillow/rgb32rle.tga", kNoKind, kCjpegStream},
    {"tga/pillow/rgb32rle_bottom_right.tga", kNoKind, kCjpegStream},
    {"tga/pillow/rgb32rle_top_right.tga", kNoKind, kCjpegStream},
    {"tga/pillow/rgba16.tga", kShown, kCjpegStream},
    {"tga/pillow/tga/common/1x1_l_bl_raw.tga", kNoKind, kCjpegStream},
    {"tga/pillow/tga/common/1x1_l_bl_rle.tga", kNoKind, kCjpegStream},
    {"tga/pillow/tga/common/1x1_l_tl_raw.tga", kNoKind, kCjpegStream},
    {"tga/pillow/tga/common/1x1_l_tl_rle.tga", kNoKind, kCjpegStream},
    {"tga/pillow/tga/common/200x32_l_bl_raw.tga", kNoKind, kCjpegStream},
    {"tga/pillow/tga/common/200x32_l_bl_rle.tga", kNoKind, kCjpegStream},
    {"tga/pillow/tga/common/200x32_l_tl_raw.tga", kNoKind, kCjpegStream},
    {"tga/pillow/tga/common/200x32_l_tl_rle.tga", kNoKind, kCjpegStream},
    {"tga/pillow/tga/common/200x32_la_bl_raw.tga", kNoKind, kGrey16},
    {"tga/pillow/tga/common/200x32_la_bl_rle.tga", kNoKind, kGrey16},
    {"tga/pillow/tga/common/200x32_la_tl_raw.tga", kNoKind, kGrey16},
    {"tga/pillow/tga/common/200x32_la_tl_rle.tga", kNoKind, kGrey16},
    {"tga/pillow/tga/common/200x32_p_bl_raw.tga", kNoKind, kCjpegStream},
    {"tga/pillow/tga/common/200x32_p_bl_rle.tga", kNoKind, kCjpegStream},
    {"tga/pillow/tga/common/200x32_p_tl_raw.tga", kNoKind, kCjpegStream},
    {"tga/pillow/tga/common/200x32_p_tl_rle.tga", kNoKind, kCjpegStream},
    {"tga/pillow/tga/common/200x32_rgb_bl_raw.tga", kShown, kCjpegStream},
    {"tga/pillow/tga/common/200x32_rgb_bl_rle.tga", kNoKind, kCjpegStream},
    {"tga/pillow/tga/common/200x32_rgb_tl_raw.tga", kNoKind, kCjpegStream},
    {"tga/pillow/tga/common/200x32_rgba_bl_raw.tga", kShown, kCjpegStream},
    {"tga/pillow/tga/common/200x32_rgba_bl_rle.tga", kNoKind, kCjpegStream},
    {"tga/pillow/tga/common/200x32_rgba_tl_raw.tga", kShown, kCjpegStream},
    {"tga/pillow/tga/common/200x32_rgba_tl_rle.tga", kNoKind, kCjpegStream},
    {"tga/pillow/tga_id_field.tga", kNoKind, kCjpegStream},
    {"tga/zigimg/font.tga", kNoKind, kCjpegStream},
    {"tga/zigimg/matte-01.tga", kNoKind, kCjpegStream},
    {"tga/zigimg/stopsignsmall.tga", kShown, kCjpegStream},
    {"tga/zigimg/stopsignsmallcompressed.tga", kNoKind, kCjpegStream},
};

// The manifest's Targa and PPM/PGM pictures, in its order, and the table's.
inline std::vector<std::string> ManifestPictures(const std::string& corpus) {
    std::vector<std::string> files;
    std::ifstream manifest(corpus + "/MANIFEST.tsv");
    for (std::string line; std::getline(manifest, line);)
        for (const std::string format : {"tga", "pnm"})
            if (line.starts_with(format + "/") &&
                line.find("\t" + format + "\t") != std::string::npos)
                files.push_back(line.substr(0, line.find('\t')));
    return files;
}

inline std::vector<std::string> TablePictures() {
    std::vector<std::string> files;
    for (const CorpusPicture& picture : kPictures)
        files.push_back(picture.file);
    return files;
}

} // namespace converted_corpus
