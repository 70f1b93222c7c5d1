// Reading a picture file away from the interface thread, into a bitmap the surface can take
// over: JPEG files through their own decode apart, the kinds whose readers fill a picture of
// their own through those readers.
#pragma once

#include "decode/decoded_picture.h"

#include <atomic>
#include <cstdint>
#include <functional>

// The picture of path, of the kind its bytes say, with DecodeJpegApart's contract: admit is
// asked for the bitmap's bytes first, stop gives up a JPEG decode between rows, and anything
// short of a whole true-colour picture read without a message gives none, so that the
// interface thread loads the file itself. least: as DecodeJpegApart's, for a JPEG file; the
// other kinds are read whole.
DecodedPicture DecodeApart(const char* path, const std::function<bool(std::uint64_t)>& admit,
                           const std::atomic<bool>& stop, std::int32_t least = 0);

// The surface takes the picture, as loading its file would have left it.
void InstallDecodedPicture(DecodedPicture& decoded);
