// The library calls of a decode apart. As with the shared decoder, the calls that can raise a
// fatal error run as steps inside one C-style function holding the restart buffer, and the
// steps keep their state in the decode's own record.
#include "decode/jpeg/jpeg_decode_apart.h"

#include "decode/jpeg/jpeg_decoder.h"
#include "decode/jpeg/jpeg_errors.h"
#include "decode/jpeg/jpeg_options.h"
#include "decode/jpeg/jpeg_surface.h"
#include "decode/surface/surface_bitmap.h"
#include "platform/win_files.h"

namespace {

struct ApartDecode {
    LibraryErrors errors;
    jpeg_decompress_struct object;
    jpeg_progress_mgr progress;
    bool created;
    std::FILE* file;
    JSAMPARRAY rowBuffer;
    std::uint64_t stride;
    const std::atomic<bool>* stop;
    DecodedJpeg picture;
};

// Warnings change nothing in a load that does not draw, and no box is shown from here.
void Silent(j_common_ptr) {}

bool RunApart(ApartDecode& d, void (*step)(ApartDecode&)) {
    std::jmp_buf restart;
    d.errors.restart = &restart;
    if (setjmp(restart)) {
        d.errors.restart = nullptr;
        return false;
    }
    step(d);
    d.errors.restart = nullptr;
    return true;
}

void Start(ApartDecode& d) {
    jpeg_create_decompress(&d.object);
    d.created = true;
    LimitJpegDecode(d.object, d.progress);
    jpeg_stdio_src(&d.object, d.file);
    jpeg_read_header(&d.object, TRUE);
    ApplyFastJpegOptions(d.object);
    jpeg_start_decompress(&d.object);
    const JDIMENSION samples = d.object.output_width * d.object.output_components;
    d.rowBuffer = d.object.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&d.object), JPOOL_IMAGE,
                                             samples, 1);
}

// Blue, green, red rows are decoded straight into the bitmap, the others converted into it.
void ReadRows(ApartDecode& d) {
    const JDIMENSION height = d.object.output_height;
    for (JDIMENSION r = 0; r < height && !d.stop->load(std::memory_order_relaxed); ++r) {
        std::uint8_t* out = d.picture.bits + d.stride * (height - 1 - r);
        JSAMPROW target = d.object.out_color_space == JCS_EXT_BGR ? out : d.rowBuffer[0];
        jpeg_read_scanlines(&d.object, &target, 1);
        if (target != out)
            ConvertJpegRow(d.object, target, out);
    }
}

void Finish(ApartDecode& d) {
    jpeg_finish_decompress(&d.object);
}

bool MakeBitmap(ApartDecode& d, const std::function<bool(std::uint64_t)>& admit) {
    const auto width = static_cast<std::int32_t>(d.object.output_width);
    const auto height = static_cast<std::int32_t>(d.object.output_height);
    if (!SurfaceSizeAllowed(width, height, 24))
        return false;
    d.stride = SurfaceStride(width, 24);
    if (!admit(d.stride * static_cast<std::uint64_t>(height)))
        return false;
    const BITMAPINFO info = TrueColourLayout(width, height);
    void* bits = nullptr;
    d.picture.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    d.picture.bits = static_cast<std::uint8_t*>(bits);
    d.picture.width = width;
    d.picture.height = height;
    return d.picture.bitmap != nullptr;
}

void Release(ApartDecode& d) {
    if (d.created)
        jpeg_destroy_decompress(&d.object);
    if (d.file)
        std::fclose(d.file);
}

} // namespace

DecodedJpeg DecodeJpegApart(const char* path, const std::function<bool(std::uint64_t)>& admit,
                            const std::atomic<bool>& stop) {
    ApartDecode d{};
    d.stop = &stop;
    SetUpLibraryErrors(d.errors, LeaveLibraryCall);
    d.errors.manager.output_message = Silent;
    d.object.err = &d.errors.manager;
    d.file = platform::OpenStream(path, "rb");
    const bool complete = d.file && RunApart(d, Start) && MakeBitmap(d, admit) &&
                          RunApart(d, ReadRows) && !stop && RunApart(d, Finish);
    Release(d);
    if (!complete)
        DiscardDecodedJpeg(d.picture);
    return d.picture;
}

void DiscardDecodedJpeg(DecodedJpeg& decoded) {
    if (decoded.bitmap)
        DeleteObject(decoded.bitmap);
    decoded = DecodedJpeg{};
}
