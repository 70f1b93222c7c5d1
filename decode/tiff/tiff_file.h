// A TIFF file opened by libtiff over a byte source: the library reads through callbacks on
// the source (no path, no memory map, the whole file never in memory), its messages go to
// handlers of this open alone (thumbnail workers read on several threads at once), and each
// of its allocations is bounded.
#pragma once

#include "decode/byte_source.h"

#include <cstddef>
#include <string>
#include <tiffio.h>

// The most one allocation of libtiff's, or one band of the reader's, may take.
inline constexpr std::size_t kTiffMostAllocation = std::size_t{256} << 20;

class TiffFile {
  public:
    // Opens the source and reads its first directory; Tiff() is null when that fails.
    explicit TiffFile(ByteSource& source);
    ~TiffFile();
    TiffFile(const TiffFile&) = delete;
    TiffFile& operator=(const TiffFile&) = delete;

    TIFF* Tiff() const { return tiff_; }
    // The last error libtiff reported, in its words; empty when it reported none.
    std::string LastError() const { return error_; }

  private:
    static int OnError(TIFF*, void* self, const char* module, const char* format, va_list args);
    static int OnWarning(TIFF*, void* self, const char* module, const char* format, va_list args);

    ByteSource& source_;
    TIFFOpenOptions* options_ = nullptr;
    TIFF* tiff_ = nullptr;
    char error_[256] = {}; // filled inside libtiff's frames, so it takes no allocation
};
