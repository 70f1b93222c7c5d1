// Reading a picture file away from the interface thread, into a bitmap the surface can take
// over: JPEG files through their own decode apart, the kinds whose readers fill a picture of
// their own through those readers.
#pragma once

#include "decode/decoded_picture.h"
#include "decode/surface/picture_fit.h"

#include <atomic>
#include <cstdint>
#include <functional>

// The size and quality a JPEG file is decoded apart at. box: the picture, turned as it will be
// shown, is to fit in it; it is decoded at the library's smallest scale M/8 that still covers
// the fitted size (its natural size noted), or whole when it fits already or box is empty.
// The DCT method and upsampling: the fast ones unless the caller gives others (the view's,
// ViewJpegShape), since the thread that decodes apart does not read the settings.
struct ApartShape {
    PictureSize box{0, 0};
    bool slowDct = false;
    bool fancyUpsampling = false;
    bool operator==(const ApartShape&) const = default;
};

// The picture of path, of the kind its bytes say, with DecodeJpegApart's contract: admit is
// asked for the bitmap's bytes first, stop gives up a JPEG decode between rows, and anything
// short of a whole true-colour picture read without a message gives none, so that the
// interface thread loads the file itself. shape applies to a JPEG file; the other kinds are
// read whole.
DecodedPicture DecodeApart(const char* path, const std::function<bool(std::uint64_t)>& admit,
                           const std::atomic<bool>& stop, ApartShape shape = {});

// The surface takes the picture, as loading its file would have left it.
void InstallDecodedPicture(DecodedPicture& decoded);
