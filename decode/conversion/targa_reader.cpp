#include "decode/conversion/targa_reader.h"

#include "decode/conversion/targa_refusal.h"
#include "decode/declared_rows.h"
#include "decode/reader_log.h"
#include "decode/reader_messages.h"
#include "decode/surface/surface_bitmap.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// The file header, read field by field; little-endian.
struct TargaHeader {
    std::uint8_t idLength;
    std::uint8_t mapType;
    std::uint8_t imageType;
    std::uint16_t mapFirst;
    std::uint16_t mapLength;
    std::uint8_t mapEntryBits;
    std::uint16_t width;
    std::uint16_t height;
    std::uint8_t bitsPerPixel;
    std::uint8_t descriptor;
};

constexpr std::size_t kHeaderSize = kTargaHeaderSize;
constexpr std::uint8_t kTopDownBit = 0x20;
constexpr std::uint8_t kInterlaceBits = 0xC0;
constexpr std::uint8_t kRepeatPacketBit = 0x80;
constexpr int kMaxMapLength = 256;
// The most pixels one run-length packet gives: its byte and one pixel can repeat it 128 times.
constexpr int kMostPacketPixels = 128;

struct TargaState;

// Turns one row of pixels as the file stores them into one row of samples.
using RowRoutine = void (*)(const TargaState& targa, const std::uint8_t* pixels, JSAMPROW out);

struct TargaState {
    TargaHeader header;
    bool cursor;   // the file looks like a cursor file, which starts the same way
    int pixelSize; // bytes per pixel, 1 to 4
    bool packed;   // run-length coded
    int literalsLeft;
    int repeatsDue;
    std::uint8_t pixel[4]; // the current pixel's bytes
    RowRoutine routine;
    bool grey;
    std::uint8_t map[kMaxMapLength][3]; // red, green, blue of each entry
    int mapLength;
    JSAMPROW pixels;  // one row of pixels as stored
    JSAMPROW row;     // the samples of a top-down picture's row
    JSAMPARRAY image; // a bottom-up picture's rows in file order, null for top-down
    JDIMENSION rows;  // the rows converted: no more than the file's data can reach
    bool loaded;      // image holds them all
};

// The eight-bit value of each five-bit channel: 0, 8, 16, 25, ... 247, 255.
constexpr std::array<JSAMPLE, 32> kFiveBitValues = [] {
    std::array<JSAMPLE, 32> values{};
    for (int i = 0; i < 32; ++i)
        values[i] = static_cast<JSAMPLE>((i * 255 + 15) / 31);
    return values;
}();

TargaHeader ParseHeader(const std::uint8_t (&b)[kHeaderSize]) {
    const auto u16 = [&b](int at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); };
    return {b[0], b[1], b[2], u16(3), u16(5), b[7], u16(12), u16(14), b[16], b[17]};
}

JDIMENSION Width(const TargaState& targa) {
    return targa.header.width;
}

void GreyRow(const TargaState& targa, const std::uint8_t* pixels, JSAMPROW out) {
    std::memcpy(out, pixels, Width(targa));
}

// Indices beyond the map show its last colour.
void MappedRow(const TargaState& targa, const std::uint8_t* pixels, JSAMPROW out) {
    for (JDIMENSION x = 0; x < Width(targa); ++x, out += 3)
        std::memcpy(out, targa.map[std::min<int>(pixels[x], targa.mapLength - 1)], 3);
}

// Five bits each of red, green and blue from the top; the attribute bit is ignored.
void SixteenBitRow(const TargaState& targa, const std::uint8_t* pixels, JSAMPROW out) {
    for (JDIMENSION x = 0; x < Width(targa); ++x, pixels += 2, out += 3) {
        const unsigned t = pixels[0] | pixels[1] << 8;
        out[0] = kFiveBitValues[(t >> 10) & 31];
        out[1] = kFiveBitValues[(t >> 5) & 31];
        out[2] = kFiveBitValues[t & 31];
    }
}

// Blue, green, red, and for 32-bit pixels a fourth byte that is ignored.
void TwentyFourBitRow(const TargaState& targa, const std::uint8_t* pixels, JSAMPROW out) {
    const int step = targa.pixelSize;
    for (JDIMENSION x = 0; x < Width(targa); ++x, pixels += step, out += 3) {
        out[0] = pixels[2];
        out[1] = pixels[1];
        out[2] = pixels[0];
    }
}

// The row routine of an image type (run-length coding already taken off), with its trace.
RowRoutine RoutineOf(TargaState& targa, int type, ReaderLog& log) {
    const TargaHeader& h = targa.header;
    const std::initializer_list<int> size = {h.width, h.height};
    const int bits = targa.pixelSize * 8;
    switch (type) {
    case 1:
        if (targa.pixelSize != 1)
            RefuseTarga(TargaFault::MappedBits, bits, targa.cursor);
        if (h.mapType != 1)
            RefuseTarga(TargaFault::NoMap, 0, targa.cursor);
        log.Trace(TargaMappedTrace, size);
        return MappedRow;
    case 2:
        if (targa.pixelSize == 1)
            RefuseTarga(TargaFault::TrueColourBits, bits, targa.cursor);
        log.Trace(TargaColourTrace, size);
        return targa.pixelSize == 2 ? SixteenBitRow : TwentyFourBitRow;
    case 3:
        if (targa.pixelSize != 1)
            RefuseTarga(TargaFault::GreyBits, bits, targa.cursor);
        targa.grey = true;
        log.Trace(TargaGreyTrace, size);
        return GreyRow;
    default:
        RefuseTarga(TargaFault::ImageType, type, targa.cursor);
    }
}

void ReadHeader(TargaState& targa, ByteSource& source, ReaderLog& log) {
    std::uint8_t bytes[kHeaderSize];
    if (!source.ReadAll(bytes, sizeof bytes))
        FailRead(ReaderInputEnded);
    const TargaHeader& h = targa.header = ParseHeader(bytes);
    targa.cursor = LooksLikeCursor(bytes, source);
    const int bits = h.bitsPerPixel == 15 ? 16 : h.bitsPerPixel;
    targa.pixelSize = bits / 8;
    if (h.mapType > 1)
        RefuseTarga(TargaFault::MapType, h.mapType, targa.cursor);
    if (targa.pixelSize < 1 || targa.pixelSize > 4 || bits % 8 != 0)
        RefuseTarga(TargaFault::PixelBits, h.bitsPerPixel, targa.cursor);
    if ((h.descriptor & kInterlaceBits) != 0)
        RefuseTarga(TargaFault::Interlaced, 0, targa.cursor);
    int type = h.imageType;
    targa.packed = type > 8;
    if (targa.packed)
        type -= 8;
    targa.routine = RoutineOf(targa, type, log);
    if (h.width == 0)
        RefuseTarga(TargaFault::NoWidth, 0, targa.cursor);
    if (h.height == 0)
        RefuseTarga(TargaFault::NoHeight, 0, targa.cursor);
}

// Bottom-up pictures are read whole before their first row is delivered.
void AllocateRows(TargaState& targa, j_compress_ptr object) {
    const TargaHeader& h = targa.header;
    const JDIMENSION samples = Width(targa) * (targa.grey ? 1 : 3);
    const auto common = reinterpret_cast<j_common_ptr>(object);
    targa.pixels =
        object->mem->alloc_sarray(common, JPOOL_IMAGE, Width(targa) * targa.pixelSize, 1)[0];
    if (h.descriptor & kTopDownBit)
        targa.row = object->mem->alloc_sarray(common, JPOOL_IMAGE, samples, 1)[0];
    else
        targa.image = object->mem->alloc_sarray(common, JPOOL_IMAGE, samples, targa.rows);
}

// Plain pixel data past the end of the file reads as 255, so a header that declares more
// than the file holds is converted only as far as its data reaches; run-length data raises
// its end, so it is bounded only by the most its packets can give.
JDIMENSION RowsToConvert(const TargaState& targa, const ByteSource& source) {
    const auto size = static_cast<std::uint64_t>(targa.pixelSize);
    const std::uint64_t most = targa.packed ? MostPixelsLeft(source, size + 1, kMostPacketPixels)
                                            : MostPixelsLeft(source, size, 1);
    return static_cast<JDIMENSION>(RowsToMake(Width(targa), targa.header.height, most));
}

// Entries of blue, green, red.
void ReadColourMap(TargaState& targa, ByteSource& source) {
    const TargaHeader& h = targa.header;
    if (h.mapLength == 0) {
        if (h.mapType == 1)
            RefuseTarga(TargaFault::NoMap, 0, targa.cursor);
        return;
    }
    if (h.mapLength > kMaxMapLength)
        RefuseTarga(TargaFault::MapLength, h.mapLength, targa.cursor);
    if (h.mapFirst != 0)
        RefuseTarga(TargaFault::MapFirst, h.mapFirst, targa.cursor);
    if (h.mapEntryBits != 24)
        RefuseTarga(TargaFault::MapEntryBits, h.mapEntryBits, targa.cursor);
    std::uint8_t entries[kMaxMapLength][3];
    if (!source.ReadAll(&entries[0][0], std::size_t{h.mapLength} * 3))
        FailRead(ReaderInputEnded);
    for (int i = 0; i < h.mapLength; ++i)
        for (int k = 0; k < 3; ++k)
            targa.map[i][k] = entries[i][2 - k];
    targa.mapLength = h.mapLength;
}

bool Start(j_compress_ptr object, ByteSource& source, ReaderLog& log) {
    TargaState& targa = MakeInputState<TargaState>(object);
    ReadHeader(targa, source, log);
    const TargaHeader& h = targa.header;
    if (!CheckSurfaceSize(h.width, h.height, 24))
        return false;
    if (!source.Skip(h.idLength))
        FailRead(ReaderInputEnded);
    ReadColourMap(targa, source);
    targa.rows = RowsToConvert(targa, source);
    AllocateRows(targa, object);
    object->image_width = h.width;
    object->image_height = targa.rows;
    object->input_components = targa.grey ? 1 : 3;
    object->in_color_space = targa.grey ? JCS_GRAYSCALE : JCS_RGB;
    object->data_precision = 8;
    return true;
}

// Bytes past the end of the file read as 255.
void ReadPixel(TargaState& targa, ByteSource& source) {
    const std::size_t got = source.Read(targa.pixel, targa.pixelSize);
    std::memset(targa.pixel + got, 0xFF, targa.pixelSize - got);
}

void StartPacket(TargaState& targa, ByteSource& source) {
    std::uint8_t packet;
    if (!source.ReadByte(&packet))
        FailRead(ReaderInputEnded);
    const bool repeat = (packet & kRepeatPacketBit) != 0;
    const int count = packet & 0x7F;
    targa.repeatsDue = repeat ? count : 0;
    targa.literalsLeft = repeat ? 0 : count;
}

// Packets run on across row ends.
void FetchPackedRow(TargaState& targa, ByteSource& source) {
    std::uint8_t* out = targa.pixels;
    for (JDIMENSION x = 0; x < Width(targa); ++x, out += targa.pixelSize) {
        if (targa.repeatsDue > 0) {
            --targa.repeatsDue;
        } else {
            if (targa.literalsLeft > 0)
                --targa.literalsLeft;
            else
                StartPacket(targa, source);
            ReadPixel(targa, source);
        }
        std::memcpy(out, targa.pixel, targa.pixelSize);
    }
}

void FetchPlainRow(TargaState& targa, ByteSource& source) {
    const std::size_t bytes = std::size_t{Width(targa)} * targa.pixelSize;
    const std::size_t got = source.Read(targa.pixels, bytes);
    std::memset(targa.pixels + got, 0xFF, bytes - got);
}

void ReadRow(TargaState& targa, ByteSource& source, JSAMPROW out) {
    if (targa.packed)
        FetchPackedRow(targa, source);
    else
        FetchPlainRow(targa, source);
    targa.routine(targa, targa.pixels, out);
}

JSAMPROW NextRow(j_compress_ptr object, ByteSource& source) {
    TargaState& targa = InputState<TargaState>(object);
    if (!targa.image) {
        ReadRow(targa, source, targa.row);
        return targa.row;
    }
    if (!targa.loaded) {
        for (JDIMENSION i = 0; i < targa.rows; ++i)
            ReadRow(targa, source, targa.image[i]);
        targa.loaded = true;
    }
    return targa.image[targa.rows - 1 - object->next_scanline];
}

} // namespace

const ConversionInput TargaInput = {Start, NextRow};
