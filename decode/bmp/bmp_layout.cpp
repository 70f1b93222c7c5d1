#include "decode/bmp/bmp_layout.h"

#include "decode/declared_rows.h"
#include "decode/surface/surface_bitmap.h"
#include "platform/checked_bytes.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <iterator>

namespace {

using platform::checked::Bytes;

constexpr std::uint64_t kFileHeaderBytes = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::size_t kLargestHeader = 124;
constexpr std::size_t kMasksAt = 40; // in the header, from its size field on
constexpr int kMaxColors = 256;

constexpr DWORD kRle8 = 1, kRle4 = 2, kJpeg = 4, kPng = 5, kAlphaBitFields = 6;

// The info header forms read: the 12-byte core header, the OS/2 2.x headers (16 and 64 bytes)
// and the Windows ones; every longer form keeps the fields of the shorter ones in place.
constexpr std::uint32_t kHeaderSizes[] = {12, 16, 40, 52, 56, 64, 108, 124};

// The info header from its size field on, with the masks that follow a 40-byte header moved
// to where the longer forms hold them; what the file's form lacks reads 0.
struct RawHeader {
    std::uint8_t bytes[kLargestHeader] = {};
    std::uint32_t size = 0;

    std::uint16_t U16(std::size_t at) const {
        std::uint16_t v = 0;
        platform::checked::ReadU16(Bytes(bytes), at, &v);
        return v;
    }
    std::uint32_t U32(std::size_t at) const {
        std::uint32_t v = 0;
        platform::checked::ReadU32(Bytes(bytes), at, &v);
        return v;
    }
    bool Core() const { return size == kCoreHeaderBytes; }
    // OS/2 2.x gives compressions 3 and 4 other meanings (Huffman and 24-bit runs).
    bool Os2() const { return size == 16 || size == 64; }
    std::int32_t Width() const { return Core() ? U16(4) : static_cast<std::int32_t>(U32(4)); }
    std::int32_t Height() const { return Core() ? U16(6) : static_cast<std::int32_t>(U32(8)); }
    int Bits() const { return Core() ? U16(10) : U16(14); }
    std::uint32_t Compression() const { return Core() ? BI_RGB : U32(16); }
    std::uint32_t ColorsUsed() const { return Core() ? 0 : U32(32); }
    // The masks that follow a 40-byte header, in bytes.
    std::uint32_t MasksAfter() const {
        if (size != kInfoHeaderBytes)
            return 0;
        return Compression() == kAlphaBitFields ? 16 : Compression() == BI_BITFIELDS ? 12 : 0;
    }
};

bool Refuse(std::string* refusal, const std::string& reason) {
    *refusal = reason;
    return false;
}

std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

bool ReadHeaders(ByteSource& file, RawHeader* h, std::uint32_t* pixelsAt, std::string* refusal) {
    std::uint8_t fileHeader[kFileHeaderBytes];
    if (!file.ReadAll(fileHeader, sizeof fileHeader) || !file.ReadU32(&h->size))
        return Refuse(refusal, "the file ends inside its headers");
    platform::checked::ReadU32(Bytes(fileHeader), 10, pixelsAt);
    if (std::find(std::begin(kHeaderSizes), std::end(kHeaderSizes), h->size) ==
        std::end(kHeaderSizes))
        return Refuse(refusal, "not a BMP picture: its header size is " + std::to_string(h->size) +
                                   " bytes");
    if (!file.ReadAll(h->bytes + 4, h->size - 4) ||
        !file.ReadAll(h->bytes + kMasksAt, h->MasksAfter()))
        return Refuse(refusal, "the file ends inside its headers");
    return true;
}

// What a compression value means, for a refusal: OS/2 2.x gives 3 and 4 other meanings.
std::string CompressionName(const RawHeader& h) {
    switch (h.Compression()) {
    case BI_RGB:
        return "no compression";
    case kRle8:
        return "8-bit run-length coding";
    case kRle4:
        return "4-bit run-length coding";
    case BI_BITFIELDS:
        return h.Os2() ? "Huffman coding" : "bit-field masks";
    case kJpeg:
        return h.Os2() ? "24-bit run-length coding" : "an embedded JPEG picture";
    case kPng:
        return "an embedded PNG picture";
    case kAlphaBitFields:
        return "bit-field masks with alpha";
    default:
        return "compression " + std::to_string(h.Compression());
    }
}

bool ChoosePixels(const RawHeader& h, BmpPixels* pixels, std::string* refusal) {
    const int bits = h.Bits();
    const std::uint32_t compression = h.Compression();
    const bool direct = bits == 16 || bits == 32;
    const bool masked = (compression == BI_BITFIELDS && !h.Os2()) || compression == kAlphaBitFields;
    if (compression == BI_RGB &&
        (bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 24 || direct))
        *pixels = bits == 2 ? BmpPixels::TwoBit : BmpPixels::Plain;
    else if (compression == kRle8 && bits == 8)
        *pixels = BmpPixels::Rle8;
    else if (compression == kRle4 && bits == 4)
        *pixels = BmpPixels::Rle4;
    else if (masked && direct)
        *pixels = BmpPixels::BitFields;
    else
        return Refuse(refusal, std::to_string(bits) + " bits per pixel with " + CompressionName(h) +
                                   ", which this reader does not decode");
    return true;
}

// Each mask one run of bits inside the pixel (or none: the channel reads 0).
bool CheckMasks(const RawHeader& h, int bits, std::uint32_t* masks, std::string* refusal) {
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t mask = h.U32(kMasksAt + 4 * i);
        const std::uint32_t run = mask >> std::countr_zero(mask | 0x80000000u);
        if ((bits == 16 && mask > 0xFFFF) || (run & (run + 1)) != 0)
            return Refuse(refusal, "a bit-field mask " + Hex(mask) +
                                       " that is not one run of bits inside the pixel");
        masks[i] = mask;
    }
    return true;
}

// Entries in the file's colour table: the header's count, or all the depth indexes; for more
// than 8 bits a count of at most 256 is a palette for palette displays.
bool CountColors(const RawHeader& h, int* count, std::string* refusal) {
    const int bits = h.Bits();
    const std::uint32_t used = h.ColorsUsed();
    if (bits > 8) {
        *count = used <= kMaxColors ? static_cast<int>(used) : 0;
        return true;
    }
    const std::uint32_t full = 1u << bits;
    if (used > full)
        return Refuse(refusal, std::to_string(used) + " colours, more than " +
                                   std::to_string(bits) + " bits per pixel index");
    *count = static_cast<int>(used == 0 ? full : used);
    return true;
}

// The pixel array lies after the headers and the colour table's start, inside the file; the
// colour table holds only the entries that fit before it.
bool PlacePixels(const ByteSource& file, std::uint32_t pixelsAt, BmpLayout* l,
                 std::string* refusal) {
    if (pixelsAt < l->colorsAt)
        return Refuse(refusal, "the pixel data offset " + std::to_string(pixelsAt) +
                                   " lies inside the headers");
    if (pixelsAt >= file.Size())
        return Refuse(refusal, "the pixel data starts at " + std::to_string(pixelsAt) +
                                   ", past the end of the file (" + std::to_string(file.Size()) +
                                   " bytes)");
    l->pixelsAt = pixelsAt;
    const std::uint64_t room = (pixelsAt - l->colorsAt) / static_cast<std::uint64_t>(l->colorBytes);
    l->colorCount = static_cast<int>(std::min<std::uint64_t>(l->colorCount, room));
    return true;
}

int SurfaceBits(BmpPixels pixels, int fileBits) {
    switch (pixels) {
    case BmpPixels::TwoBit:
        return 8;
    case BmpPixels::BitFields:
        return 24;
    default:
        return fileBits;
    }
}

// Pixels without compression that the file lacks leave their rows as the new bitmap holds
// them, so a header that declares more rows than the file holds gets a surface only as far as
// its data reaches. Run-length files may leave rows out on purpose and keep their size; a
// declared size no surface may have is kept for the surface to refuse.
std::int64_t RowsToShow(const ByteSource& file, const BmpLayout& l, std::int32_t width) {
    if (l.pixels == BmpPixels::Rle8 || l.pixels == BmpPixels::Rle4 ||
        file.Size() == ByteSource::kUnknownSize ||
        !SurfaceSizeAllowed(width, l.rows, SurfaceBits(l.pixels, l.fileBits)))
        return l.rows;
    const std::uint64_t most =
        MostPixelsIn(file.Size() - l.pixelsAt, static_cast<std::uint64_t>(l.fileBits), 8);
    return RowsToMake(width, l.rows, most);
}

BITMAPINFOHEADER SurfaceHeader(const RawHeader& h, const BmpLayout& l) {
    BITMAPINFOHEADER s{};
    s.biSize = sizeof s;
    s.biWidth = h.Width();
    s.biHeight = static_cast<LONG>(l.topDown ? -l.rows : l.rows);
    s.biPlanes = 1;
    s.biBitCount = static_cast<WORD>(SurfaceBits(l.pixels, l.fileBits));
    s.biCompression = BI_RGB;
    s.biXPelsPerMeter = static_cast<LONG>(h.U32(24));
    s.biYPelsPerMeter = static_cast<LONG>(h.U32(28));
    s.biClrUsed = s.biBitCount <= 8 ? static_cast<DWORD>(l.colorCount) : 0;
    return s;
}

} // namespace

bool ReadBmpLayout(ByteSource& file, BmpLayout* layout, std::string* refusal) {
    RawHeader h;
    std::uint32_t pixelsAt = 0;
    BmpLayout l{};
    if (!ReadHeaders(file, &h, &pixelsAt, refusal) || !ChoosePixels(h, &l.pixels, refusal) ||
        !CountColors(h, &l.colorCount, refusal))
        return false;
    l.fileBits = h.Bits();
    l.topDown = h.Height() < 0;
    l.rows = l.topDown ? -std::int64_t{h.Height()} : h.Height();
    l.colorBytes = h.Core() ? 3 : 4;
    l.colorsAt = kFileHeaderBytes + h.size + h.MasksAfter();
    if (!PlacePixels(file, pixelsAt, &l, refusal) ||
        (l.pixels == BmpPixels::BitFields && !CheckMasks(h, l.fileBits, l.masks, refusal)))
        return false;
    l.rows = RowsToShow(file, l, h.Width());
    l.surface = SurfaceHeader(h, l);
    *layout = l;
    return true;
}
