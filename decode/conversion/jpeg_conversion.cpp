// The conversion: an input module reads the picture, the library's compressor writes it into
// the temporary file. Every call that can raise runs as a step inside RunReaderStep; the steps
// keep their state in this file's globals, the readers' buffers live in the object's pool.
#include "decode/conversion/jpeg_conversion.h"

#include "catalog/file_kind.h"
#include "decode/conversion/conversion_input.h"
#include "decode/conversion/ppm_reader.h"
#include "decode/conversion/targa_reader.h"
#include "decode/conversion/temp_jpeg_file.h"
#include "decode/load_failure.h"
#include "decode/reader_errors.h"

namespace {

constexpr int kQuality = 100;
constexpr int kSmoothing = 25;

struct Conversion {
    jpeg_compress_struct object;
    bool created;
    const ConversionInput* input;
    bool accepted; // the input took the picture's size
    std::FILE* out;
};

Conversion conversion;
ByteSource* source; // the picture's bytes while a conversion runs

const ConversionInput* InputOf(std::int32_t kind) {
    return kind == KindTarga ? &TargaInput : kind == KindPpm ? &PpmInput : nullptr;
}

void CreateCompressor() {
    jpeg_compress_struct& c = conversion.object;
    c.err = &ReaderErrors.manager;
    jpeg_create_compress(&c);
    conversion.created = true;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, kQuality, TRUE);
    c.smoothing_factor = kSmoothing;
}

void StartInput() {
    conversion.accepted = conversion.input->start(&conversion.object, *source);
}

void StartCompressor() {
    jpeg_compress_struct& c = conversion.object;
    jpeg_default_colorspace(&c);
    jpeg_stdio_dest(&c, conversion.out);
    jpeg_start_compress(&c, TRUE);
}

void WriteRows() {
    jpeg_compress_struct& c = conversion.object;
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = conversion.input->nextRow(&c, *source);
        jpeg_write_scanlines(&c, &row, 1);
    }
}

void FinishCompressor() {
    jpeg_finish_compress(&conversion.object);
}

void TellNoTempFile() {
    ReaderError(TempJpegNotMade);
}

// False when the picture was refused or an error ended the conversion.
bool Convert() {
    if (!RunReaderStep(CreateCompressor) || !RunReaderStep(StartInput) || !conversion.accepted)
        return false;
    return RunReaderStep(StartCompressor) && RunReaderStep(WriteRows) &&
           RunReaderStep(FinishCompressor);
}

// Whether anything reached the file, and then closes everything.
bool Release() {
    if (conversion.created)
        jpeg_destroy_compress(&conversion.object);
    conversion.created = false;
    const bool wrote = std::ftell(conversion.out) > 0;
    std::fclose(conversion.out);
    conversion.out = nullptr;
    return wrote;
}

} // namespace

bool ConvertToJpeg(const char* path, std::int32_t kind) {
    ByteSource file;
    if (!InputOf(kind))
        return false;
    if (!file.Open(path)) {
        // as before: the temporary file is made afresh even for a file that cannot be opened
        if (std::FILE* out = CreateTempJpeg())
            std::fclose(out);
        NoteLoadFailure("the file cannot be opened");
        return false;
    }
    return ConvertToJpeg(file, kind);
}

bool ConvertToJpeg(ByteSource& picture, std::int32_t kind) {
    SetUpReaderErrors();
    conversion.input = InputOf(kind);
    if (!conversion.input)
        return false;
    conversion.out = CreateTempJpeg();
    if (!conversion.out) {
        RunReaderStep(TellNoTempFile);
        return false;
    }
    source = &picture;
    const bool complete = Convert();
    const bool wrote = Release();
    source = nullptr;
    if (!complete && wrote)
        QuietRestOfLoad();
    return wrote;
}
