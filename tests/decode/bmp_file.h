// BMP files built field by field for the reader's tests, and pictures to compare with.
#pragma once

#include "tests/decode/jpeg_fixture.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bmp_test {

using Color = std::array<std::uint8_t, 3>; // red, green, blue

// Every field of a file; what is left at -1 is worked out from the rest.
struct Bmp {
    std::uint32_t headerSize = 40; // 12 (core), 16, 40, 52, 56, 64, 108, 124
    std::int32_t width = 0;
    std::int32_t height = 0; // negative: rows stored top row first
    int bits = 8;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    std::vector<Color> colors = {};        // the colour table
    std::vector<std::uint32_t> masks = {}; // after a 40-byte header, inside a longer one
    std::string pixels = {};               // the pixel array as stored
    std::int64_t imageSize = -1;           // the pixel array's size
    std::int64_t fileSize = -1;            // the whole file's
    std::int64_t pixelsAt = -1;            // right after the colour table
};

inline void Put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline std::string InfoHeader(const Bmp& b) {
    std::string h;
    Put(h, b.headerSize, 4);
    if (b.headerSize == 12) {
        Put(h, static_cast<std::uint16_t>(b.width), 2);
        Put(h, static_cast<std::uint16_t>(b.height), 2);
        Put(h, 1, 2);
        Put(h, static_cast<std::uint64_t>(b.bits), 2);
        return h;
    }
    Put(h, static_cast<std::uint32_t>(b.width), 4);
    Put(h, static_cast<std::uint32_t>(b.height), 4);
    Put(h, 1, 2);
    Put(h, static_cast<std::uint64_t>(b.bits), 2);
    Put(h, b.compression, 4);
    Put(h, static_cast<std::uint64_t>(b.imageSize < 0 ? b.pixels.size() : b.imageSize), 4);
    Put(h, 2835, 4); // 72 pixels an inch
    Put(h, 2835, 4);
    Put(h, b.colorsUsed, 4);
    Put(h, 0, 4);
    for (std::uint32_t mask : b.masks)
        Put(h, mask, 4);
    h.resize(std::max<std::size_t>(h.size(), b.headerSize), '\0');
    return h.substr(0, b.headerSize == 40 ? h.size() : b.headerSize);
}

inline std::string File(const Bmp& b) {
    std::string body = InfoHeader(b);
    for (const Color& c : b.colors) {
        body += static_cast<char>(c[2]);
        body += static_cast<char>(c[1]);
        body += static_cast<char>(c[0]);
        if (b.headerSize != 12)
            body += '\0';
    }
    const std::int64_t pixelsAt =
        b.pixelsAt < 0 ? 14 + static_cast<std::int64_t>(body.size()) : b.pixelsAt;
    body.resize(std::max<std::size_t>(body.size(), static_cast<std::size_t>(pixelsAt - 14)), '\0');
    body += b.pixels;
    std::string file = "BM";
    Put(file, static_cast<std::uint64_t>(b.fileSize < 0 ? 14 + body.size() : b.fileSize), 4);
    Put(file, 0, 4);
    Put(file, static_cast<std::uint64_t>(pixelsAt), 4);
    return file + body;
}

// The pixel array of a picture given as values (indices, or 16-, 24-, 32-bit pixels), top
// row first: bits per value, rows padded to 4 bytes, stored bottom-up unless topDown.
inline std::string Rows(const std::vector<std::vector<std::uint32_t>>& picture, int bits,
                        bool topDown = false) {
    std::string out;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const auto& row = picture[topDown ? i : picture.size() - 1 - i];
        std::string packed;
        if (bits < 8) {
            packed.assign((row.size() * static_cast<std::size_t>(bits) + 7) / 8, '\0');
            for (std::size_t x = 0; x < row.size(); ++x) {
                const std::size_t shift = 8 - bits * (x % (8 / bits) + 1);
                packed[x * bits / 8] = static_cast<char>(packed[x * bits / 8] | row[x] << shift);
            }
        } else {
            for (std::uint32_t value : row)
                Put(packed, value, bits / 8);
        }
        packed.resize((packed.size() + 3) / 4 * 4, '\0');
        out += packed;
    }
    return out;
}

// A picture of colours, top row first, as the surface reads back.
inline jpeg_test::Rgb ColourRows(const std::vector<std::vector<Color>>& rows) {
    jpeg_test::Rgb rgb;
    rgb.height = static_cast<int>(rows.size());
    rgb.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    for (const auto& row : rows)
        for (const Color& c : row)
            rgb.data.insert(rgb.data.end(), c.begin(), c.end());
    return rgb;
}

// The colours of a picture of indices into colors.
inline jpeg_test::Rgb Indexed(const std::vector<std::vector<std::uint32_t>>& picture,
                              const std::vector<Color>& colors) {
    std::vector<std::vector<Color>> rows;
    for (const auto& row : picture) {
        rows.emplace_back();
        for (std::uint32_t i : row)
            rows.back().push_back(i < colors.size() ? colors[i] : Color{0, 0, 0});
    }
    return ColourRows(rows);
}

} // namespace bmp_test
