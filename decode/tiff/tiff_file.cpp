#include "decode/tiff/tiff_file.h"

#include <cstdio>

namespace {

ByteSource& SourceOf(thandle_t handle) {
    return *static_cast<ByteSource*>(handle);
}

tmsize_t ReadBytes(thandle_t handle, void* out, tmsize_t count) {
    if (count <= 0)
        return 0;
    return static_cast<tmsize_t>(
        SourceOf(handle).Read(static_cast<std::uint8_t*>(out), static_cast<std::size_t>(count)));
}

tmsize_t WriteNothing(thandle_t, void*, tmsize_t) {
    return -1;
}

// A seek past the end fails, as libtiff expects of a file it only reads.
toff_t SeekTo(thandle_t handle, toff_t offset, int whence) {
    ByteSource& source = SourceOf(handle);
    std::uint64_t base = 0;
    if (whence == SEEK_CUR)
        base = source.Position();
    else if (whence == SEEK_END)
        base = source.Size();
    const std::uint64_t target = base + offset;
    if (target < base || !source.SeekTo(target))
        return static_cast<toff_t>(-1);
    return target;
}

int CloseNothing(thandle_t) {
    return 0;
}

toff_t SizeOf(thandle_t handle) {
    return SourceOf(handle).Size();
}

int MapNothing(thandle_t, void**, toff_t*) {
    return 0;
}

void UnmapNothing(thandle_t, void*, toff_t) {}

} // namespace

TiffFile::TiffFile(ByteSource& source) : source_(source) {
    options_ = TIFFOpenOptionsAlloc();
    if (!options_)
        return;
    TIFFOpenOptionsSetMaxSingleMemAlloc(options_, static_cast<tmsize_t>(kTiffMostAllocation));
    TIFFOpenOptionsSetErrorHandlerExtR(options_, OnError, this);
    TIFFOpenOptionsSetWarningHandlerExtR(options_, OnWarning, this);
    // "m": no memory mapping; the source is read through its callbacks only.
    tiff_ = TIFFClientOpenExt("picture", "rm", &source_, ReadBytes, WriteNothing, SeekTo,
                              CloseNothing, SizeOf, MapNothing, UnmapNothing, options_);
}

TiffFile::~TiffFile() {
    if (tiff_)
        TIFFClose(tiff_);
    if (options_)
        TIFFOpenOptionsFree(options_);
}

// Keeps the error's text, the last one being the one that ended what failed; answering 1
// keeps libtiff's global handlers (which print on standard error) out of it.
int TiffFile::OnError(TIFF*, void* self, const char*, const char* format, va_list args) {
    auto* file = static_cast<TiffFile*>(self);
    std::vsnprintf(file->error_, sizeof file->error_, format, args);
    return 1;
}

// Warnings tell of files libtiff reads anyway (unknown tags, directories out of order).
int TiffFile::OnWarning(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}
