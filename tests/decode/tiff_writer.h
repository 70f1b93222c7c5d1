// TIFF files written by libtiff's own encoder for the reader's tests and benchmarks: a
// picture's samples (one value per sample, 8 or 16 bits) and the tags that describe them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <tiffio.h>
#include <unistd.h>
#include <vector>

namespace tiff_test {

struct TiffPicture {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    std::uint16_t bits = 8;
    std::uint16_t samples = 3;
    std::uint16_t photometric = PHOTOMETRIC_RGB;
    std::uint16_t compression = COMPRESSION_LZW;
    std::uint16_t extra = 0; // the meaning of one extra sample, 0 for none
    std::uint16_t planar = PLANARCONFIG_CONTIG;
    std::uint32_t rowsPerStrip = 2;
    std::uint32_t tile = 0; // the side of square tiles, 0 for strips
    std::uint16_t orientation = 0;
    std::string profile = {};
    std::vector<std::uint16_t> colourMap = {}; // red, green, blue tables of a palette picture
    int pages = 1;                             // copies of the picture, a directory each
    // Samples in pixel order, each pixel's side by side; 1-bit pictures pack theirs as the
    // file does.
    std::vector<std::uint16_t> values = {};
};

// The stored bytes of one row (contiguous) or of one plane's row (planes apart).
inline std::vector<std::uint8_t> StoredRow(const TiffPicture& p, std::uint32_t y, int plane) {
    const std::size_t perPixel = p.planar == PLANARCONFIG_CONTIG ? p.samples : 1;
    std::vector<std::uint8_t> bytes;
    if (p.bits == 1) {
        const std::size_t rowBytes = (p.width + 7) / 8;
        for (std::size_t i = 0; i < rowBytes; ++i)
            bytes.push_back(static_cast<std::uint8_t>(p.values[y * rowBytes + i]));
        return bytes;
    }
    for (std::uint32_t x = 0; x < p.width; ++x)
        for (std::size_t s = 0; s < perPixel; ++s) {
            const std::size_t at = (std::size_t{y} * p.width + x) * p.samples +
                                   (perPixel == 1 ? static_cast<std::size_t>(plane) : s);
            const std::uint16_t v = p.values[at];
            if (p.bits == 16) {
                bytes.insert(bytes.end(), {0, 0});
                std::memcpy(&bytes[bytes.size() - 2], &v, 2);
            } else {
                bytes.push_back(static_cast<std::uint8_t>(v));
            }
        }
    return bytes;
}

inline void WriteTags(TIFF* tiff, const TiffPicture& p) {
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, p.width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, p.height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, p.bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, p.samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, p.photometric);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, p.compression);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, p.planar);
    if (p.extra) {
        const std::uint16_t meaning[] = {p.extra};
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, meaning);
    }
    if (p.tile) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, p.tile);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, p.tile);
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, p.rowsPerStrip);
    }
    if (p.orientation)
        TIFFSetField(tiff, TIFFTAG_ORIENTATION, p.orientation);
    if (!p.profile.empty())
        TIFFSetField(tiff, TIFFTAG_ICCPROFILE, static_cast<std::uint32_t>(p.profile.size()),
                     p.profile.data());
    if (!p.colourMap.empty()) {
        const std::size_t n = p.colourMap.size() / 3;
        TIFFSetField(tiff, TIFFTAG_COLORMAP, p.colourMap.data(), p.colourMap.data() + n,
                     p.colourMap.data() + 2 * n);
    }
}

// One plane's tile at (left, top), rows past the picture left zero.
inline std::vector<std::uint8_t> StoredTile(const TiffPicture& p, std::uint32_t left,
                                            std::uint32_t top, int plane, std::size_t bytes) {
    std::vector<std::uint8_t> tile(bytes, 0);
    const std::size_t pixelBytes =
        (p.planar == PLANARCONFIG_CONTIG ? p.samples : 1) * std::size_t{p.bits} / 8;
    for (std::uint32_t y = top; y < top + p.tile && y < p.height; ++y) {
        const std::vector<std::uint8_t> row = StoredRow(p, y, plane);
        for (std::uint32_t x = left; x < left + p.tile && x < p.width; ++x)
            std::memcpy(&tile[((y - top) * p.tile + (x - left)) * pixelBytes], &row[x * pixelBytes],
                        pixelBytes);
    }
    return tile;
}

inline void WritePixels(TIFF* tiff, const TiffPicture& p) {
    const int planes = p.planar == PLANARCONFIG_CONTIG ? 1 : p.samples;
    for (int plane = 0; plane < planes; ++plane) {
        if (!p.tile) {
            for (std::uint32_t y = 0; y < p.height; ++y) {
                std::vector<std::uint8_t> row = StoredRow(p, y, plane);
                TIFFWriteScanline(tiff, row.data(), y, static_cast<std::uint16_t>(plane));
            }
            continue;
        }
        for (std::uint32_t top = 0; top < p.height; top += p.tile)
            for (std::uint32_t left = 0; left < p.width; left += p.tile) {
                std::vector<std::uint8_t> tile =
                    StoredTile(p, left, top, plane, static_cast<std::size_t>(TIFFTileSize(tiff)));
                TIFFWriteTile(tiff, tile.data(), left, top, 0, static_cast<std::uint16_t>(plane));
            }
    }
}

// The whole file's bytes.
inline std::string Bytes(const TiffPicture& p) {
    const std::string path =
        "/tmp/tiff-writer-" + std::to_string(getpid()) + "-" + std::to_string(p.width) + ".tif";
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    for (int page = 0; page < p.pages; ++page) {
        WriteTags(tiff, p);
        WritePixels(tiff, p);
        TIFFWriteDirectory(tiff);
    }
    TIFFClose(tiff);
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::remove(path.c_str());
    return bytes;
}

} // namespace tiff_test
