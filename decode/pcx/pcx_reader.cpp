// The header and its checks, the run-length decoding into scan lines, and the colours. Every
// length comes from the file, so each is checked before use; the end of the file stops the
// decoding, and what was not reached stays as the fresh bitmap holds it.
#include "decode/pcx/pcx_reader.h"

#include "decode/pcx/byte_reader.h"
#include "decode/pcx/pcx_planes.h"
#include "decode/reader_messages.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::uint8_t kRunLengthEncoding = 1;
constexpr std::uint8_t kRunFlags = 0xC0; // a byte with both top bits set starts a run
constexpr int kHeaderColours = 16;
constexpr int kColours = 256;

struct PcxHeader {
    std::uint8_t bitsPerPixel;
    std::int16_t xmin, ymin, xmax, ymax;
    std::uint8_t colours[3 * kHeaderColours];
    std::uint8_t planes;
    std::int16_t bytesPerLine;
};

// The run being stored: it goes on into the next line when it passes a line's end.
struct Run {
    std::uint8_t value;
    std::size_t left;
};

// Manufacturer and version (the kind test has looked at them), then the encoding; false when
// the file ends first.
bool ReadEncoding(ByteReader& reader, std::uint8_t* encoding) {
    std::uint8_t identification[2];
    return reader.ReadBytes(identification, sizeof identification) && reader.ReadByte(encoding);
}

// The rest of the 128-byte header, field by field.
bool ReadHeader(ByteReader& reader, PcxHeader* h) {
    std::int16_t resolution = 0;
    std::uint8_t reserved = 0;
    return reader.ReadByte(&h->bitsPerPixel) && reader.ReadWord(&h->xmin) &&
           reader.ReadWord(&h->ymin) && reader.ReadWord(&h->xmax) && reader.ReadWord(&h->ymax) &&
           reader.ReadWord(&resolution) && reader.ReadWord(&resolution) &&
           reader.ReadBytes(h->colours, sizeof h->colours) && reader.ReadByte(&reserved) &&
           reader.ReadByte(&h->planes) && reader.ReadWord(&h->bytesPerLine) &&
           reader.SkipBytes(60); // palette information, screen size, filler
}

std::int32_t Width(const PcxHeader& h) {
    return std::int32_t{h.xmax} - h.xmin + 1;
}
std::int32_t Height(const PcxHeader& h) {
    return std::int32_t{h.ymax} - h.ymin + 1;
}

// Why the picture cannot be decoded as its header describes it; empty when it can. Whether
// a picture can be that large is the target's to check.
std::string LayoutFault(const PcxHeader& h, const PcxLayout* layout) {
    if (Width(h) < 1 || Height(h) < 1)
        return "the PCX picture has no pixels (" + std::to_string(Width(h)) + " x " +
               std::to_string(Height(h)) + ")";
    if (!layout)
        return "a PCX picture of " + std::to_string(h.planes) + " planes of " +
               std::to_string(h.bitsPerPixel) + " bits, which the program does not show";
    if (h.bytesPerLine <= 0 ||
        std::int64_t{h.bytesPerLine} * 8 < std::int64_t{Width(h)} * layout->bitsPerPixel)
        return "the PCX picture's lines of " + std::to_string(h.bytesPerLine) +
               " bytes cannot hold its " + std::to_string(Width(h)) + " pixels";
    return {};
}

// Fills line from the run-length data: a byte with both top bits set gives its low six bits
// as the count of the byte after it, any other byte stands for itself. False when the file
// ends first (the rest of the line is then 0).
bool DecodeLine(ByteReader& reader, Run& run, std::span<std::uint8_t> line) {
    std::size_t done = 0;
    while (done < line.size()) {
        if (run.left == 0) {
            std::uint8_t b = 0;
            if (!reader.ReadByte(&b))
                break;
            if ((b & kRunFlags) != kRunFlags)
                line[done++] = b;
            else if (run.left = b & ~kRunFlags; !reader.ReadByte(&run.value))
                break;
            continue; // a run may hold no bytes
        }
        const std::size_t n = std::min(run.left, line.size() - done);
        std::fill_n(line.data() + done, n, run.value);
        done += n;
        run.left -= n;
    }
    std::fill(line.begin() + static_cast<std::ptrdiff_t>(done), line.end(), 0);
    return done == line.size();
}

// Every row of the picture, top first; false when the file ends inside them.
bool DecodeRows(ByteReader& reader, PictureTarget& target, const PcxHeader& h,
                const PcxLayout& layout) {
    const std::size_t bytesPerLine = static_cast<std::size_t>(h.bytesPerLine);
    const std::size_t pixelBytes = static_cast<std::size_t>(Width(h)) * (layout.surfaceBits / 8);
    std::vector<std::uint8_t> line(bytesPerLine * static_cast<std::size_t>(layout.planes));
    Run run{};
    for (std::int32_t r = 0; r < Height(h); ++r) {
        const bool whole = DecodeLine(reader, run, line);
        ConvertPcxLine(layout, line, bytesPerLine, target.Row(r).first(pixelBytes));
        if (!whole)
            return false;
    }
    return true;
}

// The 256 colours behind the marker byte that follows the pixel data; false when the file
// ends first (the colours not there stay black, as the fresh bitmap holds them).
bool ReadColoursAfterData(ByteReader& reader, std::uint8_t (&rgb)[3 * kColours]) {
    std::uint8_t marker = 0; // 12 in standard files; its value is not needed
    return reader.ReadByte(&marker) && reader.ReadBytes(rgb, sizeof rgb);
}

bool InstallColours(ByteReader& reader, PictureTarget& target, const PcxHeader& h,
                    const PcxLayout& layout) {
    static constexpr std::uint8_t kBlackWhite[] = {0, 0, 0, 255, 255, 255};
    switch (layout.colours) {
    case PcxColours::BlackWhite:
        target.Palette(kBlackWhite, 2);
        return true;
    case PcxColours::Header:
        target.Palette(h.colours, kHeaderColours);
        return true;
    case PcxColours::AfterData: {
        std::uint8_t rgb[3 * kColours] = {};
        const bool whole = ReadColoursAfterData(reader, rgb);
        target.Palette(rgb, kColours);
        return whole;
    }
    case PcxColours::None:
        break;
    }
    return true;
}

// Reads and checks the header: the layout of a picture that can be shown, or null with why
// it cannot in the result.
const PcxLayout* ReadCheckedHeader(ByteReader& reader, PcxHeader* h, ReadResult* result) {
    const char* const ended = "the file ends inside its PCX header";
    std::uint8_t encoding = 0;
    if (!ReadEncoding(reader, &encoding)) {
        result->reason = ended;
        return nullptr;
    }
    if (encoding != kRunLengthEncoding) {
        result->messageCode = PcxNotCompressed;
        result->reason = "the PCX picture is not run-length encoded";
        return nullptr;
    }
    if (!ReadHeader(reader, h)) {
        result->messageCode = reader.CrossedWindow() ? PcxWordCrossed : 0;
        result->reason = ended;
        return nullptr;
    }
    const PcxLayout* layout = FindPcxLayout(h->bitsPerPixel, h->planes);
    result->reason = LayoutFault(*h, layout);
    return result->reason.empty() ? layout : nullptr;
}

} // namespace

ReadResult ReadPcx(ByteSource& file, PictureTarget& target) {
    ByteReader reader(file);
    PcxHeader h{};
    ReadResult result;
    const PcxLayout* layout = ReadCheckedHeader(reader, &h, &result);
    if (!layout || !target.Begin(Width(h), Height(h), layout->surfaceBits))
        return result;
    const bool rows = DecodeRows(reader, target, h, *layout);
    // none left when the rows ended early
    const bool colours = InstallColours(reader, target, h, *layout);
    if (!rows || !colours)
        result.reason = rows ? "the file ends inside its PCX colour table"
                             : "the file ends inside its PCX pixel data";
    result.outcome = ReadResult::Outcome::Picture;
    return result;
}
