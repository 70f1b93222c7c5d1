#include "decode/jpeg/jpeg_source.h"

#include <jerror.h>
#include <new>

namespace {

// As many bytes a read as the library's stream source takes.
constexpr std::size_t kChunk = 4096;

struct JpegSource {
    jpeg_source_mgr manager; // first: the library's pointer to it is the source's
    ByteSource* bytes;
    bool startOfFile; // nothing has been read yet
    JOCTET buffer[kChunk];
};

JpegSource& SourceOf(j_decompress_ptr c) {
    return *reinterpret_cast<JpegSource*>(c->src);
}

void StartReading(j_decompress_ptr c) {
    SourceOf(c).startOfFile = true;
}

boolean FillBuffer(j_decompress_ptr c) {
    JpegSource& source = SourceOf(c);
    std::size_t got = source.bytes->Read(source.buffer, kChunk);
    if (got == 0) {
        if (source.startOfFile)
            ERREXIT(c, JERR_INPUT_EMPTY);
        WARNMS(c, JWRN_JPEG_EOF);
        source.buffer[0] = 0xFF;
        source.buffer[1] = JPEG_EOI;
        got = 2;
    }
    source.manager.next_input_byte = source.buffer;
    source.manager.bytes_in_buffer = got;
    source.startOfFile = false;
    return TRUE;
}

// Past the end of the input each refill is the end marker again, after its warning.
void SkipBytes(j_decompress_ptr c, long count) {
    jpeg_source_mgr& manager = *c->src;
    if (count <= 0)
        return;
    while (count > static_cast<long>(manager.bytes_in_buffer)) {
        count -= static_cast<long>(manager.bytes_in_buffer);
        FillBuffer(c);
    }
    manager.next_input_byte += count;
    manager.bytes_in_buffer -= static_cast<std::size_t>(count);
}

void EndReading(j_decompress_ptr) {}

} // namespace

void ReadJpegFrom(j_decompress_ptr c, ByteSource& bytes) {
    void* memory =
        c->mem->alloc_small(reinterpret_cast<j_common_ptr>(c), JPOOL_PERMANENT, sizeof(JpegSource));
    const jpeg_source_mgr manager{
        nullptr, 0, StartReading, FillBuffer, SkipBytes, jpeg_resync_to_restart, EndReading};
    c->src = &(new (memory) JpegSource{manager, &bytes, true, {}})->manager;
}
