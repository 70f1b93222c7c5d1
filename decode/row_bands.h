// Rows of a 24-bit picture decoded top to bottom, finished a band at a time on helper threads
// while the decode goes on: their colours converted and, for a picture turned on its side,
// turned into their place. A band is still in the cache when a helper takes it, and the
// sideways turn needs no second bitmap of the whole picture.
#pragma once

#include "decode/colour_transform.h"
#include "decode/orientation.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class RowBands {
  public:
    // target is the picture's memory at its turned size; colours may be null. Rows of a
    // sideways turn are decoded into band buffers; the others straight into target, where
    // the decoder flips or mirrors them itself.
    RowBands(const ColourTransform* colours, int orientation, const PixelBlock& target,
             unsigned helpers);
    // Waits for the helpers to finish what they were given.
    ~RowBands();
    RowBands(const RowBands&) = delete;
    RowBands& operator=(const RowBands&) = delete;

    // Whether anything is done to the rows: a conversion or a sideways turn.
    bool Active() const { return colours_ || sideways_; }
    bool Sideways() const { return sideways_; }
    // Where stored row r (0 = top) is to be decoded, once rows are going to target.
    std::uint8_t* SidewaysRow(std::int32_t r);
    // Stored row r, at out, is decoded; rows come in order.
    void RowDone(std::int32_t r, std::uint8_t* out);
    // Hands on the last rows and waits until every band is finished.
    void Finish();

  private:
    struct Band {
        std::int32_t first = 0; // stored rows first to first + count - 1
        std::int32_t count = 0;
        std::vector<std::uint8_t*> rows; // where each is, for the conversion
        int buffer = -1;                 // its band buffer, -1 for rows in target
    };

    void Submit();
    void Work();
    void FinishBand(const Band& band) const;
    PixelBlock BufferBlock(int buffer, std::int32_t count) const;

    const ColourTransform* colours_;
    int orientation_;
    bool sideways_;
    PixelBlock target_;
    std::int32_t storedWidth_;
    std::int32_t storedHeight_;
    std::size_t storedStride_;
    std::vector<std::unique_ptr<std::uint8_t[]>> buffers_;
    std::vector<bool> busy_; // a helper still turns the buffer
    Band filling_;
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<Band> queue_;
    int working_ = 0;
    bool ending_ = false;
    std::vector<std::jthread> helpers_;
};
