// What a thumbnail update takes from the desktop's shared thumbnail cache for one file, looked
// up before its picture is decoded, on a worker thread or on the interface thread.
#pragma once

#include "decode/jpeg/jpeg_decode_apart.h"
#include "thumbs/shared_thumb_key.h"

#include <atomic>
#include <cstdint>
#include <functional>

struct SharedFinding {
    bool shared = false; // the file takes part in the cache: key is its key
    SharedThumbKey key;
    std::int32_t kind = 0; // the kind its bytes said when it was looked up
    DecodedPicture thumb;  // a valid thumbnail of it from the cache; empty when none
    bool failed = false;   // the cache notes that its picture could not be read
    bool written = false;  // its thumbnails went to the cache from its picture decoded apart
};

// The cache's answer for name (a file of the current directory): only a picture of a kind an
// update loads takes part.
SharedFinding FindShared(const char* name);

void DiscardSharedFinding(SharedFinding& finding);

// DecodeApart(name, admit, stop) for a worker of an update, with share set: the cache first,
// and the picture decoded only when the cache has neither a thumbnail of it nor a noted
// failure; a picture decoded writes its thumbnails to the cache. A JPEG file is decoded
// reduced (DecodeJpegApart), to no less than the record needs, or the large shared thumbnail
// when the file takes part in the cache. finding gets the answer.
DecodedPicture DecodeSharing(const char* name, bool share,
                             const std::function<bool(std::uint64_t)>& admit,
                             const std::atomic<bool>& stop, SharedFinding& finding);
