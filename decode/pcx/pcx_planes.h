// How a PCX scan line becomes a surface row: the layouts of bits and planes the reader shows,
// the surface depth and colours each takes, and the conversion of one line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Where an indexed picture's colours come from.
enum class PcxColours {
    BlackWhite, // one bit in one plane: 0 black, 1 white
    Header,     // up to 16 colours: the header's colour table
    AfterData,  // 256 colours: the marker byte and 768 bytes after the pixel data
    None,       // true colour
};

struct PcxLayout {
    int bitsPerPixel; // per plane
    int planes;
    int surfaceBits; // 8 (colour indices) or 24
    PcxColours colours;
};

// The layout of files with these bits per pixel and planes; null for one the reader does not
// show.
const PcxLayout* FindPcxLayout(int bitsPerPixel, int planes);

// Writes the first row.size() / (surfaceBits / 8) pixels of a scan line (planes after each
// other, bytesPerLine each) into a surface row: colour indices, or blue, green, red. The line
// holds at least that many pixels in each plane.
void ConvertPcxLine(const PcxLayout& layout, std::span<const std::uint8_t> line,
                    std::size_t bytesPerLine, std::span<std::uint8_t> row);
