// How a thumbnail update loads its entries: each in turn on the interface thread, or with the
// JPEG files among them decoded ahead on worker threads. Both give the same pictures in the
// same order, so the records come out the same, and leave the surface as loading each into
// it would.
#pragma once

#include "thumbs/decode_ahead.h"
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

    // LoadPicture(index, displayNow clear), called for the entries in their order.
    bool Load(std::int32_t index);
    // After a load that answered true: CaptureThumb of the entry's picture, from the worker's
    // bitmap when it was decoded ahead, else from the surface.
    void Capture(ThumbPixels& pixels) const;

  private:
    std::unique_ptr<DecodeAhead> ahead_;
};
