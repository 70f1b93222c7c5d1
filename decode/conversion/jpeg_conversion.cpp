// The conversion: an input module reads the picture, the library's compressor writes it into
// the temporary file. Every library call runs as a step inside RunLibraryStep, whose frames
// own nothing that needs unwinding: the conversion's state is the caller's, the readers'
// buffers live in the object's pool. The input's errors are caught in the step that called
// it, so that no exception reaches a library frame, and told once the conversion is over.
#include "decode/conversion/jpeg_conversion.h"

#include "catalog/file_kind.h"
#include "decode/conversion/conversion_input.h"
#include "decode/conversion/ppm_reader.h"
#include "decode/conversion/targa_reader.h"
#include "decode/conversion/temp_jpeg_file.h"
#include "decode/load_failure.h"
#include "decode/reader_errors.h"
#include "decode/reader_log.h"

namespace {

constexpr int kQuality = 100;
constexpr int kSmoothing = 25;

struct Conversion {
    const ConversionInput* input;
    ByteSource* source; // the picture's bytes
    jpeg_compress_struct object;
    bool created;
    bool accepted; // the input took the picture's size
    std::FILE* out;
    ReaderLog log;
    ReadResult read; // what the input raised; its messageCode when its error ended it
};

const ConversionInput* InputOf(std::int32_t kind) {
    return kind == KindTarga ? &TargaInput : kind == KindPpm ? &PpmInput : nullptr;
}

Conversion& Of(void* context) {
    return *static_cast<Conversion*>(context);
}

void CreateCompressor(void* context) {
    Conversion& conversion = Of(context);
    jpeg_compress_struct& c = conversion.object;
    c.err = &ReaderErrors.manager;
    jpeg_create_compress(&c);
    conversion.created = true;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, kQuality, TRUE);
    c.smoothing_factor = kSmoothing;
}

void StartInput(void* context) {
    Conversion& conversion = Of(context);
    try {
        conversion.accepted =
            conversion.input->start(&conversion.object, *conversion.source, conversion.log);
    } catch (const ReadFailed& error) {
        conversion.log.Failed(error, conversion.read);
    }
}

void StartCompressor(void* context) {
    jpeg_compress_struct& c = Of(context).object;
    jpeg_default_colorspace(&c);
    jpeg_stdio_dest(&c, Of(context).out);
    jpeg_start_compress(&c, TRUE);
}

// The input's next row; null when its error ended the conversion.
JSAMPROW NextRow(Conversion& conversion) {
    try {
        return conversion.input->nextRow(&conversion.object, *conversion.source);
    } catch (const ReadFailed& error) {
        conversion.log.Failed(error, conversion.read);
        return nullptr;
    }
}

void WriteRows(void* context) {
    Conversion& conversion = Of(context);
    jpeg_compress_struct& c = conversion.object;
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = NextRow(conversion);
        if (!row)
            return;
        jpeg_write_scanlines(&c, &row, 1);
    }
}

void FinishCompressor(void* context) {
    jpeg_finish_compress(&Of(context).object);
}

// False when the library's error or the input's ended the step.
bool Step(Conversion& conversion, void (*step)(void*)) {
    return RunLibraryStep(ReaderErrors, step, &conversion) && conversion.read.messageCode == 0;
}

// False when the picture was refused or an error ended the conversion.
bool Convert(Conversion& conversion) {
    if (!Step(conversion, CreateCompressor) || !Step(conversion, StartInput) ||
        !conversion.accepted)
        return false;
    return Step(conversion, StartCompressor) && Step(conversion, WriteRows) &&
           Step(conversion, FinishCompressor);
}

// Whether anything reached the file, and then closes everything.
bool Release(Conversion& conversion) {
    if (conversion.created)
        jpeg_destroy_compress(&conversion.object);
    conversion.created = false;
    const bool wrote = std::ftell(conversion.out) > 0;
    std::fclose(conversion.out);
    conversion.out = nullptr;
    return wrote;
}

// Makes the temporary file afresh, opens path into picture unless it is null (the picture
// is open already), converts and tells what the input raised.
bool ConvertOpened(ByteSource& picture, std::int32_t kind, const char* path) {
    SetUpReaderErrors();
    Conversion conversion{};
    conversion.input = InputOf(kind);
    if (!conversion.input)
        return false;
    conversion.out = CreateTempJpeg();
    if (!conversion.out) {
        TellReaderMessages({RaisedMessage{.code = TempJpegNotMade}});
        return false;
    }
    if (path && !picture.Open(path)) {
        NoteLoadFailure("the file cannot be opened");
        Release(conversion);
        return false;
    }
    conversion.source = &picture;
    const bool complete = Convert(conversion);
    const bool wrote = Release(conversion);
    conversion.log.MoveInto(conversion.read);
    if (!conversion.read.reason.empty())
        NoteLoadFailure(conversion.read.reason);
    TellReaderMessages(conversion.read.messages);
    if (!complete && wrote)
        QuietRestOfLoad();
    return wrote;
}

} // namespace

bool ConvertToJpeg(const char* path, std::int32_t kind) {
    ByteSource file;
    return ConvertOpened(file, kind, path);
}

bool ConvertToJpeg(ByteSource& picture, std::int32_t kind) {
    return ConvertOpened(picture, kind, nullptr);
}
