/*
 * Decoded rows are gathered into bands of 64 and passed through a locked queue to helper threads,
 * which convert the colours and turn the band into its columns of the target. For a sideways turn
 * the decoder calls SidewaysRow for a row's address, fills it, then calls RowDone; other rows
 * already lie in the target. Finish must come before the picture is used. One lock guards the
 * queue, the busy flags and the working count, and one condition variable serves helpers and
 * decoder alike.
 */
#include "decode/row_bands.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <utility>

namespace {

// Rows in a band: a band of a 6000-pixel picture is about a megabyte, which stays in the
// cache between its decode and its helper.
constexpr std::int32_t kBandRows = 64;

} // namespace

RowBands::RowBands(const ColourTransform* colours, int orientation, const PixelBlock& target,
                   unsigned helpers)
    : colours_(colours), orientation_(orientation), sideways_(SwapsSides(orientation)),
      target_(target), storedWidth_(sideways_ ? target.height : target.width),
      storedHeight_(sideways_ ? target.width : target.height),
      storedStride_(3 * static_cast<std::size_t>(storedWidth_)) {
    // Without helpers and buffers, SidewaysRow returns null.
    if (!Active() || !target.bits)
        return;
    // A conversion is worth every helper; a turn alone one or two beside the decode.
    const unsigned count = colours_ ? std::max(helpers, 1U) : std::min(std::max(helpers, 1U), 2U);
    for (unsigned i = 0; i < count; ++i) {
        try {
            helpers_.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            // Helpers already started are kept; with none, Submit finishes bands on the decoding
            // thread.
            break;
        }
    }
    // Without memory for a band the rows are dropped and the picture left blank.
    if (sideways_)
        for (std::size_t i = 0; i < helpers_.size() + 2; ++i) {
            // Two more buffers than helpers: one being filled and one queued while each helper
            // turns its own. Fewer also work, but the decode then waits more.
            std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow)
                                                       std::uint8_t[storedStride_ * kBandRows]);
            if (!buffer)
                break;
            buffers_.push_back(std::move(buffer));
            busy_.push_back(false);
        }
}

RowBands::~RowBands() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        ending_ = true;
    }
    changed_.notify_all();
    // Joins the threads while the queue, lock and buffers they use still exist.
    helpers_.clear();
}

// Rows go into the buffer bottom-up: row 0 takes slot 63, row 70 slot 57 of the next band. The
// band's first row must be reported by RowDone before another is asked for, since a count still at
// 0 claims a new buffer.
std::uint8_t* RowBands::SidewaysRow(std::int32_t r) {
    if (!sideways_ || buffers_.empty())
        return nullptr;
    if (filling_.count == 0) {
        std::unique_lock<std::mutex> hold(lock_);
        std::size_t free = 0;
        changed_.wait(hold, [&] {
            for (free = 0; free < busy_.size() && busy_[free]; ++free) {
            }
            return free < busy_.size();
        });
        busy_[free] = true;
        filling_.buffer = static_cast<int>(free);
    }
    const std::int32_t inBand = r % kBandRows;
    return buffers_[static_cast<std::size_t>(filling_.buffer)].get() +
           storedStride_ * static_cast<std::size_t>(kBandRows - 1 - inBand);
}

void RowBands::RowDone(std::int32_t r, std::uint8_t* out) {
    if (filling_.count == 0)
        filling_.first = r;
    ++filling_.count;
    if (!sideways_)
        filling_.rows.push_back(out);
    // The last band may be short: 150 rows make bands of 64, 64 and 22.
    if (filling_.count == kBandRows || r == storedHeight_ - 1)
        Submit();
}

void RowBands::Finish() {
    if (filling_.count > 0)
        Submit();
    std::unique_lock<std::mutex> hold(lock_);
    // An empty queue is not enough, as a band leaves it before it is finished.
    changed_.wait(hold, [this] { return queue_.empty() && working_ == 0; });
}

void RowBands::Submit() {
    Band band = std::exchange(filling_, Band{});
    if (helpers_.empty()) {
        FinishBand(band);
        if (band.buffer >= 0)
            busy_[static_cast<std::size_t>(band.buffer)] = false;
        return;
    }
    {
        const std::lock_guard<std::mutex> hold(lock_);
        queue_.push_back(std::move(band));
    }
    // One band wants one helper: waking them all has each fight the decode for the lock.
    changed_.notify_one();
}

void RowBands::Work() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        // Ending is obeyed only once the queue is empty, so no queued band is lost.
        changed_.wait(hold, [this] { return !queue_.empty() || ending_; });
        if (queue_.empty())
            return;
        Band band = std::move(queue_.front());
        queue_.pop_front();
        ++working_;
        hold.unlock();
        FinishBand(band);
        hold.lock();
        --working_;
        if (band.buffer >= 0)
            busy_[static_cast<std::size_t>(band.buffer)] = false;
        // Wakes all, because the decoder may be waiting for a buffer or in Finish, and a single
        // wake could go to an idle helper instead.
        changed_.notify_all();
    }
}

// A short band fills the end of its buffer: 22 rows occupy slots 42 to 63.
PixelBlock RowBands::BufferBlock(int buffer, std::int32_t count) const {
    return PixelBlock{buffers_[static_cast<std::size_t>(buffer)].get() +
                          storedStride_ * static_cast<std::size_t>(kBandRows - count),
                      storedWidth_, count, storedStride_};
}

void RowBands::FinishBand(const Band& band) const {
    const auto width = static_cast<std::size_t>(storedWidth_);
    if (!sideways_) {
        for (std::uint8_t* row : band.rows)
            ConvertPixels(*colours_, row, width);
        return;
    }
    const PixelBlock stored = BufferBlock(band.buffer, band.count);
    if (colours_)
        ConvertRows(*colours_, stored, 1);
    // The turn may run either way, so the smaller column of the first and last row is the band's
    // left edge. Bands cover separate columns, which lets helpers write without the lock.
    const std::int32_t column =
        std::min(TurnedColumnOfRow(orientation_, band.first, storedHeight_),
                 TurnedColumnOfRow(orientation_, band.first + band.count - 1, storedHeight_));
    const PixelBlock place{target_.bits + static_cast<std::size_t>(column) * 3, band.count,
                           target_.height, target_.stride};
    TurnPixels(orientation_, stored, place, 3);
}
