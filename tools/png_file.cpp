/*
 * Builds the whole PNG in memory and then writes it in one go: pixels become scanlines, zlib
 * compresses them into one stream, and PutChunk wraps the header and that stream. Bad sizes and
 * failed compression return before the file is opened, so they leave an existing file at that path
 * untouched.
 */
#include "tools/png_file.h"

#include <fstream>
#include <zlib.h>

namespace png {
namespace {

// The highest byte goes first: 258 is appended as 00 00 01 02.
void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// Length, type, data and the CRC of type and data.
void PutChunk(std::string& out, const char* type, const std::string& data) {
    // The CRC covers the type but the length does not, so an empty IEND has length 0 and a CRC
    // over four bytes.
    std::string body = type + data;
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    out += body;
    const auto* bytes = reinterpret_cast<const Bytef*>(body.data());
    PutBigEndian(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(body.size()))));
}

// Each row starts with filter type 0 (none); samples in R, G, B(, A) order.
std::string Scanlines(int width, int height, const std::vector<std::uint32_t>& argb, bool alpha) {
    std::string raw;
    // Reserves for four samples a pixel plus the filter byte: 2 x 2 pixels reserve 18 bytes, of
    // which RGB uses 14.
    raw.reserve(static_cast<std::size_t>(height) * (1 + static_cast<std::size_t>(width) * 4));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = argb[static_cast<std::size_t>(y) * width + x];
            for (int shift : {16, 8, 0})
                raw.push_back(static_cast<char>((p >> shift) & 0xFF));
            if (alpha)
                raw.push_back(static_cast<char>(p >> 24));
        }
    }
    return raw;
}

bool Deflate(const std::string& raw, std::string* out) {
    // compressBound gives the largest size the output can need; compress2 then sets size to the
    // bytes used, and the second resize drops the rest.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    out->resize(size);
    const int result = compress2(reinterpret_cast<Bytef*>(out->data()), &size,
                                 reinterpret_cast<const Bytef*>(raw.data()),
                                 static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
    out->resize(size);
    return result == Z_OK;
}

} // namespace

bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint32_t>& argb, bool alpha) {
    // The signs are tested first because a negative side would turn into a huge size_t. The exact
    // pixel count matters because Scanlines indexes argb without checking.
    if (width <= 0 || height <= 0 ||
        argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return false;
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    // 8 bits a sample, colour type 6 (RGBA) or 2 (RGB), deflate, no filter choice, no interlace.
    header += std::string{8, static_cast<char>(alpha ? 6 : 2), 0, 0, 0};
    std::string compressed;
    if (!Deflate(Scanlines(width, height, argb, alpha), &compressed))
        return false;

    std::string file = "\x89PNG\r\n\x1a\n";
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", compressed);
    PutChunk(file, "IEND", "");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    // Flushing before the state is read lets a write that fails late, as on a full disk, be
    // reported.
    return static_cast<bool>(out.flush());
}

} // namespace png
