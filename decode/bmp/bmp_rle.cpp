#include "decode/bmp/bmp_rle.h"

#include <cstddef>

namespace {

// The escapes that follow a count of 0.
constexpr std::uint8_t kEndOfLine = 0, kEndOfPicture = 1, kMove = 2;

// Where the decode writes: column x of the file's row y.
struct RlePen {
    RlePen(const BmpLayout& l, PictureTarget& s) : layout(l), target(s) { MoveTo(0, 0); }

    const BmpLayout& layout;
    PictureTarget& target;
    bool fourBit = layout.pixels == BmpPixels::Rle4;
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::span<std::uint8_t> row;

    void MoveTo(std::int64_t column, std::int64_t fileRow) {
        x = column;
        y = fileRow;
        row = y < layout.rows ? target.Row(layout.PictureRow(y)) : std::span<std::uint8_t>{};
    }
    bool InPicture() const { return y < layout.rows; }

    // Sets the pixel at x, when it lies inside the row, and moves to the next.
    void Put(std::uint8_t index) {
        if (x < layout.surface.biWidth && !row.empty()) {
            std::uint8_t& byte = row[static_cast<std::size_t>(fourBit ? x / 2 : x)];
            if (!fourBit)
                byte = index;
            else if (x % 2 == 0)
                byte = static_cast<std::uint8_t>((byte & 0x0F) | (index << 4));
            else
                byte = static_cast<std::uint8_t>((byte & 0xF0) | index);
        }
        ++x;
    }
    // The i-th pixel of a byte's pixels: itself, or its high then its low half.
    void PutFrom(std::uint8_t value, int i) {
        Put(fourBit ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
    }
};

void Run(RlePen& pen, int count, std::uint8_t value) {
    for (int i = 0; i < count; ++i)
        pen.PutFrom(value, i);
}

// count literal pixels, padded to a whole number of 16-bit words; false when the file ends.
bool Literal(ByteSource& file, RlePen& pen, int count) {
    std::uint8_t bytes[256];
    const auto pixels = static_cast<std::size_t>(count);
    const std::size_t used = pen.fourBit ? (pixels + 1) / 2 : pixels;
    const std::size_t padded = used + used % 2;
    const std::size_t got = file.Read(bytes, padded);
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(pen.fourBit ? i / 2 : i);
        if (at >= got)
            return false;
        pen.PutFrom(bytes[at], i);
    }
    return got == padded;
}

// One escape; false at the end of the picture or of the file.
bool Escape(ByteSource& file, RlePen& pen, std::uint8_t code) {
    std::uint8_t dx = 0, dy = 0;
    switch (code) {
    case kEndOfLine:
        pen.MoveTo(0, pen.y + 1);
        return true;
    case kEndOfPicture:
        return false;
    case kMove:
        if (!file.ReadByte(&dx) || !file.ReadByte(&dy))
            return false;
        pen.MoveTo(pen.x + dx, pen.y + dy);
        return true;
    default:
        return Literal(file, pen, code);
    }
}

} // namespace

void ReadRlePixels(ByteSource& file, const BmpLayout& layout, PictureTarget& target) {
    RlePen pen(layout, target);
    std::uint8_t count = 0, value = 0;
    while (pen.InPicture() && file.ReadByte(&count) && file.ReadByte(&value)) {
        if (count > 0)
            Run(pen, count, value);
        else if (!Escape(file, pen, value))
            return;
    }
}
