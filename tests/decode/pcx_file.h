// PCX files for the reader's tests: a 128-byte header, lines of planes packed and run-length
// encoded, and the 256-colour table after the data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pcx_test {

struct Layout {
    int width = 1;
    int height = 1;
    int bits = 8; // per pixel in each plane
    int planes = 1;
    int bytesPerLine = 0; // 0: as many as one plane of a line needs
    int xmin = 0;
    int ymin = 0;
    int encoding = 1;
    std::vector<std::uint8_t> headerColours; // the 16-colour table, red, green, blue each
};

inline void PutWord(std::string& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

inline int BytesPerLine(const Layout& l) {
    return l.bytesPerLine ? l.bytesPerLine : (l.width * l.bits + 7) / 8;
}

inline std::string Header(const Layout& l) {
    std::string h(128, '\0');
    h[0] = 10; // manufacturer
    h[1] = 5;  // version
    h[2] = static_cast<char>(l.encoding);
    h[3] = static_cast<char>(l.bits);
    PutWord(h, 4, l.xmin);
    PutWord(h, 6, l.ymin);
    PutWord(h, 8, l.xmin + l.width - 1);
    PutWord(h, 10, l.ymin + l.height - 1);
    PutWord(h, 12, 72);
    PutWord(h, 14, 72);
    for (std::size_t i = 0; i < l.headerColours.size() && i < 48; ++i)
        h[16 + i] = static_cast<char>(l.headerColours[i]);
    h[65] = static_cast<char>(l.planes);
    PutWord(h, 66, BytesPerLine(l));
    PutWord(h, 68, 1); // palette information: colour
    return h;
}

// Each byte stands for itself, or as a run of one when both its top bits are set.
inline std::string Encode(const std::vector<std::uint8_t>& raw) {
    std::string out;
    for (std::uint8_t b : raw) {
        if (b >= 0xC0)
            out += '\xC1';
        out += static_cast<char>(b);
    }
    return out;
}

// One scan line of colour indices: plane p holds bits p * bits up of each index, packed from
// the high bits of each byte, padded to the line's bytes.
inline std::vector<std::uint8_t> PackLine(const Layout& l, const std::vector<int>& indices) {
    const int perLine = BytesPerLine(l);
    std::vector<std::uint8_t> line(static_cast<std::size_t>(perLine * l.planes), 0);
    for (int p = 0; p < l.planes; ++p)
        for (std::size_t x = 0; x < indices.size(); ++x) {
            const int value = (indices[x] >> (p * l.bits)) & ((1 << l.bits) - 1);
            const std::size_t bit = x * static_cast<std::size_t>(l.bits);
            line[static_cast<std::size_t>(p * perLine) + bit / 8] |=
                static_cast<std::uint8_t>(value << (8 - l.bits - static_cast<int>(bit % 8)));
        }
    return line;
}

// Colour i of the identifying table: red i, so that a shown colour names its index.
inline std::vector<std::uint8_t> IdentifyingColour(int i) {
    return {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 77};
}

// The marker and the identifying 256-colour table.
inline std::string ColoursAfterData() {
    std::string out(1, '\x0C');
    for (int i = 0; i < 256; ++i)
        for (std::uint8_t c : IdentifyingColour(i))
            out += static_cast<char>(c);
    return out;
}

// A whole 256-colour file: header, the given data, the identifying colours.
inline std::string File(const Layout& l, const std::string& data) {
    return Header(l) + data + ColoursAfterData();
}

} // namespace pcx_test
