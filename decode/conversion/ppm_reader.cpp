#include "decode/conversion/ppm_reader.h"

#include "decode/declared_rows.h"
#include "decode/reader_log.h"
#include "decode/reader_messages.h"
#include "decode/surface/surface_bitmap.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

struct PpmFormat {
    std::uint8_t letter;
    int samplesPerPixel;
    bool raw;
    int trace;
};

constexpr PpmFormat kFormats[] = {
    {'2', 1, false, PpmTextGreyTrace},
    {'3', 3, false, PpmTextColourTrace},
    {'5', 1, true, PpmRawGreyTrace},
    {'6', 3, true, PpmRawColourTrace},
};

// The largest maximum value the format allows; samples above 255 take two bytes.
constexpr unsigned kMaxMaxValue = 65535;
constexpr unsigned kMaxOneByte = 255;
// Numbers stop growing here, well above anything the header may hold.
constexpr unsigned kNumberCeiling = 1'000'000;
constexpr int kEnd = -1;

struct PpmState {
    const PpmFormat* format;
    JDIMENSION width;
    JDIMENSION height;
    unsigned maxValue;
    JDIMENSION rowSamples;
    std::size_t rowBytes; // raw formats: the file bytes of a row
    JSAMPLE* rescale;     // maxValue + 1 entries; null when the file's bytes are the samples
    JSAMPROW fileRow;
    JSAMPROW row;
};

const PpmFormat* FormatOf(std::uint8_t letter) {
    const auto found = std::find_if(std::begin(kFormats), std::end(kFormats),
                                    [letter](const PpmFormat& f) { return f.letter == letter; });
    return found == std::end(kFormats) ? nullptr : found;
}

// A comment, from "#" to the end of its line, reads as that line end.
int ReadChar(ByteSource& source) {
    std::uint8_t c;
    if (!source.ReadByte(&c))
        return kEnd;
    while (c == '#')
        do {
            if (!source.ReadByte(&c))
                return kEnd;
        } while (c != '\n');
    return c;
}

bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

// A decimal number after any white space; the character after it is consumed.
unsigned ReadNumber(ByteSource& source) {
    int c;
    do
        c = ReadChar(source);
    while (c == ' ' || c == '\t' || c == '\r' || c == '\n');
    if (c == kEnd)
        FailRead(ReaderInputEnded);
    if (!IsDigit(c))
        FailRead(PpmBadCharacter);
    unsigned value = 0;
    do {
        value = std::min(value * 10 + static_cast<unsigned>(c - '0'), kNumberCeiling);
        c = ReadChar(source);
    } while (IsDigit(c));
    return value;
}

void ReadHeader(PpmState& ppm, ByteSource& source) {
    std::uint8_t magic = 0, letter = 0;
    if (!source.ReadByte(&magic) || magic != 'P' || !source.ReadByte(&letter) ||
        !(ppm.format = FormatOf(letter)))
        FailRead(PpmNotPpm);
    ppm.width = ReadNumber(source);
    ppm.height = ReadNumber(source);
    ppm.maxValue = ReadNumber(source);
    if (ppm.width == 0 || ppm.height == 0 || ppm.maxValue == 0 || ppm.maxValue > kMaxMaxValue)
        FailRead(PpmNotPpm);
}

// Entry i is sample value i scaled to 0 ... 255, rounded.
void BuildRescaleTable(PpmState& ppm, j_compress_ptr object) {
    const unsigned m = ppm.maxValue;
    ppm.rescale = static_cast<JSAMPLE*>(
        object->mem->alloc_small(reinterpret_cast<j_common_ptr>(object), JPOOL_IMAGE, m + 1));
    for (unsigned i = 0; i <= m; ++i)
        ppm.rescale[i] = static_cast<JSAMPLE>((i * kMaxOneByte + m / 2) / m);
}

// A file that ends before its picture raises its end at the row it ends in, so a header that
// declares more is converted only up to there: a raw pixel takes its bytes, a text one at
// least a digit and a separator per sample.
JDIMENSION RowsToConvert(const PpmState& ppm, const ByteSource& source) {
    const auto samples = static_cast<std::uint64_t>(ppm.format->samplesPerPixel);
    const std::uint64_t bytesPerSample = ppm.maxValue > kMaxOneByte ? 2 : 1;
    const std::uint64_t most = ppm.format->raw ? MostPixelsLeft(source, samples * bytesPerSample, 1)
                                               : MostPixelsLeft(source, 2 * samples, 1);
    return static_cast<JDIMENSION>(RowsToMake(ppm.width, ppm.height, most));
}

void AllocateRows(PpmState& ppm, j_compress_ptr object) {
    const auto common = reinterpret_cast<j_common_ptr>(object);
    ppm.rowSamples = ppm.width * ppm.format->samplesPerPixel;
    ppm.row = object->mem->alloc_sarray(common, JPOOL_IMAGE, ppm.rowSamples, 1)[0];
    if (!ppm.format->raw)
        return;
    const JDIMENSION bytesPerSample = ppm.maxValue > kMaxOneByte ? 2 : 1;
    ppm.rowBytes = std::size_t{ppm.rowSamples} * bytesPerSample;
    ppm.fileRow =
        object->mem->alloc_sarray(common, JPOOL_IMAGE, ppm.rowSamples * bytesPerSample, 1)[0];
}

bool Start(j_compress_ptr object, ByteSource& source, ReaderLog& log) {
    PpmState& ppm = MakeInputState<PpmState>(object);
    ReadHeader(ppm, source);
    log.Trace(ppm.format->trace, {static_cast<int>(ppm.width), static_cast<int>(ppm.height)});
    if (!CheckSurfaceSize(ppm.width, ppm.height, 24))
        return false;
    AllocateRows(ppm, object);
    if (!ppm.format->raw || ppm.maxValue != kMaxOneByte)
        BuildRescaleTable(ppm, object);
    const bool grey = ppm.format->samplesPerPixel == 1;
    object->image_width = ppm.width;
    object->image_height = RowsToConvert(ppm, source);
    object->input_components = ppm.format->samplesPerPixel;
    object->in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    object->data_precision = 8;
    return true;
}

// Samples above the maximum value show as the maximum.
JSAMPLE Scaled(const PpmState& ppm, unsigned sample) {
    return ppm.rescale[std::min(sample, ppm.maxValue)];
}

void ReadTextRow(PpmState& ppm, ByteSource& source) {
    for (JDIMENSION i = 0; i < ppm.rowSamples; ++i)
        ppm.row[i] = Scaled(ppm, ReadNumber(source));
}

// Two-byte samples come most significant byte first.
void ScaleRawRow(PpmState& ppm) {
    const JSAMPLE* in = ppm.fileRow;
    if (ppm.rowBytes == ppm.rowSamples)
        for (JDIMENSION i = 0; i < ppm.rowSamples; ++i)
            ppm.row[i] = Scaled(ppm, in[i]);
    else
        for (JDIMENSION i = 0; i < ppm.rowSamples; ++i, in += 2)
            ppm.row[i] = Scaled(ppm, static_cast<unsigned>(in[0] << 8 | in[1]));
}

JSAMPROW NextRow(j_compress_ptr object, ByteSource& source) {
    PpmState& ppm = InputState<PpmState>(object);
    if (!ppm.format->raw) {
        ReadTextRow(ppm, source);
        return ppm.row;
    }
    if (!source.ReadAll(ppm.fileRow, ppm.rowBytes))
        FailRead(ReaderInputEnded);
    if (!ppm.rescale)
        return ppm.fileRow;
    ScaleRawRow(ppm);
    return ppm.row;
}

} // namespace

const ConversionInput PpmInput = {Start, NextRow};
