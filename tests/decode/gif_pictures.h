// The GIF files the reader's tests read, on the surface and on bytes: a few small pictures
// and what varies them.
#pragma once

#include "tests/decode/gif_writer.h"

#include <numeric>
#include <vector>

namespace gif_test {

inline const std::vector<Colour> kFour = {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {250, 250, 250}};

// Sixteen distinct colours: index i is (i, 16 i, 255 - i).
inline std::vector<Colour> Sixteen() {
    std::vector<Colour> colours;
    for (int i = 0; i < 16; ++i)
        colours.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(16 * i),
                           static_cast<std::uint8_t>(255 - i)});
    return colours;
}

// A 4 x 1 picture of the four colours, as most cases vary it.
inline GifFile FourColours() {
    GifFile f;
    f.width = 4;
    f.globalColours = kFour;
    f.codeSize = 2;
    f.data = Blocks(Compress({0, 1, 2, 3}, 2));
    return f;
}

GifFile With(GifFile f, auto change) {
    change(f);
    return f;
}

// File row i of a 1 x 10 picture holds index i.
inline GifFile TenRows(bool interlaced) {
    GifFile f;
    f.height = 10;
    f.globalColours = Sixteen();
    f.codeSize = 4;
    f.interlaced = interlaced;
    std::vector<std::uint8_t> rows(10);
    std::iota(rows.begin(), rows.end(), 0);
    f.data = Blocks(Compress(rows, 4));
    return f;
}

// A 4 x 4 picture of raw 9-bit codes in sub-blocks of 4 bytes, cut inside the fourth: rows
// 0 and 1 (indices 1 and 2) are whole before the file ends.
inline GifFile CutInRowTwo(bool interlaced) {
    GifFile f;
    f.width = f.height = 4;
    f.globalColours = Sixteen();
    f.interlaced = interlaced;
    CodeWriter codes;
    codes.Put(256, 9);
    for (int i = 0; i < 16; ++i)
        codes.Put(1 + i / 4, 9);
    f.data = Blocks(codes.Bytes(), 4).substr(0, 3 * 5 + 3);
    f.after = "";
    return f;
}

} // namespace gif_test
