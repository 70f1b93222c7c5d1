// Decoding a JPEG file away from the interface thread, as DecodeJpeg fills the surface, into
// a bitmap of its own that the surface can take over (InstallDecodedJpeg), or reduced by one
// of the library's scales for a caller that reduces it further.
#pragma once

#include "decode/decode_apart.h"
#include "decode/decoded_picture.h"

#include <atomic>
#include <cstdint>
#include <functional>

// Decodes path on the calling thread with DecodeJpeg's options and limits, touching nothing
// the program shares. admit is asked for the bytes the decode holds (the bitmap, and for a
// file of several scans the library's coefficients of the whole picture) before the library
// allocates them, and may wait; false gives up. stop is read between rows, and gives up once set. A
// file that cannot be opened, a picture the surface could not hold, and any fatal library error
// give no bitmap, without a message: the interface thread then loads the file itself, so that what
// the user sees follows from its own decode. shape: the scale and options (ApartShape).
DecodedPicture DecodeJpegApart(const char* path, const std::function<bool(std::uint64_t)>& admit,
                               const std::atomic<bool>& stop, ApartShape shape = {});
