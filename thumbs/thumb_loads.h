// How a thumbnail update loads its entries: each in turn on the interface thread, or with the
// JPEG files among them decoded ahead on worker threads. Both leave the same pictures in the
// surface in the same order, so the records come out the same.
#pragma once

#include "thumbs/decode_ahead.h"

#include <cstdint>
#include <memory>
#include <vector>

// Worker threads of an update: one per core; 0 loads every entry in turn.
extern int ThumbWorkers;

class ThumbLoads {
  public:
    // entries: the table indices the update loads, in its order.
    explicit ThumbLoads(const std::vector<std::int32_t>& entries);
    // LoadPicture(index, displayNow clear), called for the entries in their order.
    bool Load(std::int32_t index);

  private:
    std::unique_ptr<DecodeAhead> ahead_;
};
