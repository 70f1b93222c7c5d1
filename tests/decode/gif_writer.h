// GIF files for the reader's tests: the file's parts from fields, a real LZW compressor for
// whole pictures, and a code writer for hand-made code streams.
#pragma once

#include "tests/decode/jpeg_fixture.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gif_test {

struct Colour {
    std::uint8_t red, green, blue;
};

// Codes packed least significant bit first, each at its own width.
class CodeWriter {
  public:
    CodeWriter& Put(int code, int width) {
        bits_ |= static_cast<std::uint64_t>(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            bytes_.push_back(static_cast<char>(bits_ & 0xFF));
            bits_ >>= 8;
            count_ -= 8;
        }
        return *this;
    }
    // The bytes so far, a last partial byte padded with zero bits.
    std::string Bytes() const { return count_ > 0 ? bytes_ + static_cast<char>(bits_) : bytes_; }

  private:
    std::string bytes_;
    std::uint64_t bits_ = 0;
    int count_ = 0;
};

// The data as sub-blocks of at most `most` bytes, then the zero-length block.
inline std::string Blocks(const std::string& data, std::size_t most = 255) {
    std::string out;
    for (std::size_t at = 0; at < data.size(); at += most) {
        const std::string block = data.substr(at, most);
        out += static_cast<char>(block.size());
        out += block;
    }
    return out + '\0';
}

// The pixels (each below 2 ^ codeSize) LZW-compressed as a GIF encoder does: a clear code
// first, codes one bit wider than needed for the next free table slot, a clear code whenever
// the table is full, the end code last.
inline std::string Compress(const std::vector<std::uint8_t>& pixels, int codeSize) {
    const int clear = 1 << codeSize, end = clear + 1;
    std::map<std::pair<int, int>, int> table;
    int next = clear + 2, width = codeSize + 1;
    CodeWriter out;
    out.Put(clear, width);
    auto widthFor = [&] {
        width = codeSize + 1;
        while ((1 << width) < next && width < 12)
            ++width;
    };
    int string = -1;
    for (std::uint8_t pixel : pixels) {
        if (string < 0) {
            string = pixel;
            continue;
        }
        const auto found = table.find({string, pixel});
        if (found != table.end()) {
            string = found->second;
            continue;
        }
        out.Put(string, width);
        table[{string, pixel}] = next++;
        if (next == 4096) {
            out.Put(clear, 12);
            table.clear();
            next = clear + 2;
        }
        widthFor();
        string = pixel;
    }
    if (string >= 0) {
        out.Put(string, width);
        ++next;
        widthFor();
    }
    out.Put(end, width);
    return out.Bytes();
}

struct GifFile {
    std::string version = "89a";
    int width = 1;
    int height = 1;
    std::vector<Colour> globalColours; // 2, 4, ... 256 entries, or none
    std::vector<Colour> localColours;
    bool interlaced = false;
    std::string beforeImage; // extensions, stray bytes
    int codeSize = 8;
    std::string data = Blocks(""); // the image's sub-blocks, the zero-length one included
    std::string after = ";";
};

inline void PutU16(std::string& out, int value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

// The table's size field (entries = 2 << n) with the flag that it is there.
inline char TableFlags(const std::vector<Colour>& colours) {
    int n = 0;
    while ((2u << n) < colours.size())
        ++n;
    return static_cast<char>(colours.empty() ? 0 : 0x80 | n);
}

inline std::string ColourTable(const std::vector<Colour>& colours) {
    std::string out;
    for (const Colour& c : colours)
        out += {static_cast<char>(c.red), static_cast<char>(c.green), static_cast<char>(c.blue)};
    return out;
}

inline std::string Bytes(const GifFile& f) {
    std::string out = "GIF" + f.version;
    PutU16(out, f.width);
    PutU16(out, f.height);
    out += {TableFlags(f.globalColours), 0, 0};
    out += ColourTable(f.globalColours) + f.beforeImage + ',';
    PutU16(out, 0);
    PutU16(out, 0);
    PutU16(out, f.width);
    PutU16(out, f.height);
    out += static_cast<char>(TableFlags(f.localColours) | (f.interlaced ? 0x40 : 0));
    out += ColourTable(f.localColours);
    out += static_cast<char>(f.codeSize);
    return out + f.data + f.after;
}

// An extension block: its label and its data as sub-blocks.
inline std::string Extension(int label, const std::string& data) {
    return std::string{'!', static_cast<char>(label)} + Blocks(data);
}

// The picture the indices show through the colours (index beyond them: black), top row
// first.
inline jpeg_test::Rgb Shown(int width, int height, const std::vector<std::uint8_t>& indices,
                            const std::vector<Colour>& colours) {
    jpeg_test::Rgb rgb{width, height, {}};
    for (std::uint8_t i : indices) {
        const Colour c = i < colours.size() ? colours[i] : Colour{0, 0, 0};
        rgb.data.insert(rgb.data.end(), {c.red, c.green, c.blue});
    }
    return rgb;
}

} // namespace gif_test
