// How a thumbnail update loads its entries: each in turn on the interface thread, or with the
// JPEG files among them decoded ahead on worker threads. JPEG files are decoded reduced to
// what the records (and the shared thumbnails) need, by the same decode either way; both give
// the same pictures in the same order, so the records come out the same. The surface is left
// as loading each into it would, except that a picture decoded reduced leaves it empty. With
// thumbnails shared (Options), a picture the desktop's shared cache holds a valid thumbnail of is
// not loaded: its record is made from that thumbnail, and the surface is left as it was. One the
// cache notes as unreadable is not loaded either and gets no record. A picture loaded writes its
// thumbnails to the cache, or the note that it failed.
#pragma once

#include "thumbs/decode_ahead.h"
#include "thumbs/shared_finding.h"
#include "thumbs/thumb_record.h"

#include <cstdint>
#include <memory>
#include <vector>

// Worker threads of an update: one per core; 0 loads every entry in turn.
extern int ThumbWorkers;

class ThumbLoads {
  public:
    // entries: the table indices the update loads, in its order.
    explicit ThumbLoads(const std::vector<std::int32_t>& entries);
    // The surface takes the last picture decoded ahead, if it holds none of its own since.
    ~ThumbLoads();
    ThumbLoads(const ThumbLoads&) = delete;
    ThumbLoads& operator=(const ThumbLoads&) = delete;

    // LoadPicture(index, displayNow clear), called for the entries in their order; true too
    // for a picture whose thumbnail the shared cache holds.
    bool Load(std::int32_t index);
    // After a load that answered true: CaptureThumb of the entry's picture, from the shared
    // thumbnail, from the worker's bitmap when it was decoded ahead, else from the surface.
    void Capture(ThumbPixels& pixels) const;

  private:
    DecodedPicture DecodeHere(std::int32_t index);
    bool CacheAnswers(std::int32_t index);
    void RecordInCache(bool loaded) const;

    std::unique_ptr<DecodeAhead> ahead_;
    bool share_;
    SharedFinding finding_; // the cache's answer for the entry loaded last
};
