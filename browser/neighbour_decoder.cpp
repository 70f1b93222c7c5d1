/*
 * Runs one worker thread over a list of jobs, held_, which it shares with the calling thread under
 * mutex_. Want and Keep rebuild the list and wake the worker; Work picks the first waiting job and
 * Decode runs it with the mutex released, then stores the result by the job's id. Take hands a
 * finished picture to the caller. heldBytes_ counts the memory of finished pictures and of the
 * running decode, and Admit refuses a decode that would exceed the limit.
 */
#include "browser/neighbour_decoder.h"

#include "decode/surface/surface_bitmap.h"

#include <algorithm>
#include <system_error>
#include <utility>

// File size, write time and shape count as well as the name, so a picture made before the file or
// the pane changed no longer matches.
bool NeighbourJob::operator==(const NeighbourJob& other) const {
    return index == other.index && name == other.name && size == other.size &&
           time.dwLowDateTime == other.time.dwLowDateTime &&
           time.dwHighDateTime == other.time.dwHighDateTime && shape == other.shape;
}

NeighbourDecoder::NeighbourDecoder() {
    try {
        worker_ = std::thread([this] { Work(); });
    } catch (const std::system_error&) {
        // No worker: nothing is decoded ahead, and every step loads its file itself.
    }
}

// The flags are set under the mutex so that the worker cannot miss them between testing quit_ and
// starting to wait. The pictures are discarded after the join, when no other thread can touch
// held_.
NeighbourDecoder::~NeighbourDecoder() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
        stop_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable())
        worker_.join();
    for (Held& held : held_)
        DiscardDecodedPicture(held.picture);
}

void NeighbourDecoder::Want(const std::vector<NeighbourJob>& jobs) {
    Replace(jobs, true);
}

void NeighbourDecoder::Keep(const std::vector<NeighbourJob>& jobs) {
    Replace(jobs, false);
}

// Moves matching jobs into a new list, leaving blanks with id 0 behind; whatever still has an id
// is dropped. With A and B held, Want({B, C}) keeps B with its state, forgets A and adds C as
// waiting. A failed job that is kept stays failed and is not tried again. Without a worker nothing
// is added, since it would wait for ever.
void NeighbourDecoder::Replace(const std::vector<NeighbourJob>& jobs, bool add) {
    if (!worker_.joinable())
        return;
    const std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Held> kept;
    for (const NeighbourJob& job : jobs) {
        auto same = std::find_if(held_.begin(), held_.end(),
                                 [&](const Held& held) { return held.job == job; });
        if (same != held_.end())
            kept.push_back(std::exchange(*same, Held{}));
        else if (add)
            kept.push_back(Held{++lastId_, job, Stage::Waiting, DecodedPicture{}, 0});
    }
    for (Held& held : held_)
        if (held.id != 0)
            Forget(held);
    held_ = std::move(kept);
    changed_.notify_all();
}

// A job still waiting or decoding gives an empty picture and stays held. For a finished one the
// bitmap passes to the caller: its bytes leave the count and the record is erased without
// discarding it.
DecodedPicture NeighbourDecoder::Take(const NeighbourJob& job) {
    const std::lock_guard<std::mutex> lock(mutex_);
    auto same = std::find_if(held_.begin(), held_.end(), [&](const Held& held) {
        return held.job == job && held.stage == Stage::Done;
    });
    if (same == held_.end())
        return {};
    const DecodedPicture picture = same->picture;
    heldBytes_ -= same->bytes;
    held_.erase(same);
    return picture;
}

bool NeighbourDecoder::Idle() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return !Busy();
}

// Call it with mutex_ held. Failed jobs count as settled.
bool NeighbourDecoder::Busy() const {
    return std::any_of(held_.begin(), held_.end(), [](const Held& held) {
        return held.stage == Stage::Waiting || held.stage == Stage::Decoding;
    });
}

// A job moved out of held_ has id 0; the one the worker decodes is stopped, its memory
// returned when the worker ends it.
void NeighbourDecoder::Forget(Held& held) {
    // The caller skips id 0, which would equal decoding_ while the worker is idle. A job being
    // decoded still has bytes 0 here; Decode gives back what was admitted for it.
    if (held.id == decoding_)
        stop_ = true;
    heldBytes_ -= held.bytes;
    DiscardDecodedPicture(held.picture);
}

// The pointer holds only while mutex_ is held and held_ is unchanged.
NeighbourDecoder::Held* NeighbourDecoder::Find(std::uint64_t id) {
    auto found =
        std::find_if(held_.begin(), held_.end(), [&](const Held& held) { return held.id == id; });
    return found == held_.end() ? nullptr : &*found;
}

// The first job waiting, in the order Want gave: the next picture before the previous one.
void NeighbourDecoder::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!quit_) {
        auto waiting = std::find_if(held_.begin(), held_.end(),
                                    [](const Held& held) { return held.stage == Stage::Waiting; });
        // Both branches release the mutex for a while and return with it held, so the list and
        // quit_ are looked at afresh each time round.
        if (waiting == held_.end())
            changed_.wait(lock);
        else
            Decode(lock, *waiting);
    }
}

// Entered and left with the lock held. Replace may rebuild held_ while it is released, so the id
// and job are copied first and held is not used after the unlock.
void NeighbourDecoder::Decode(std::unique_lock<std::mutex>& lock, Held& held) {
    held.stage = Stage::Decoding;
    const std::uint64_t id = held.id;
    const NeighbourJob job = held.job;
    decoding_ = id;
    // Cleared under the mutex, together with setting decoding_, so that a stop set later is meant
    // for this decode.
    stop_ = false;
    lock.unlock();
    std::uint64_t admitted = 0;
    DecodedPicture picture = DecodeApart(
        job.name.c_str(),
        [&](std::uint64_t bytes) {
            // Admit locks mutex_ itself, which is why the decode must run with it released.
            const bool admit = Admit(bytes);
            admitted = admit ? bytes : 0;
            return admit;
        },
        stop_, job.shape);
    lock.lock();
    decoding_ = 0;
    Held* mine = Find(id);
    if (mine && picture.bitmap) {
        // The decoder's own memory is gone with it: the picture holds its bitmap alone.
        mine->picture = picture;
        // Capped at admitted so that the unsigned subtraction cannot wrap. If 30 MB were admitted
        // and the bitmap takes 12, 18 are returned now and 12 stay counted until Take or Forget.
        mine->bytes = std::min(admitted, SurfaceStride(picture.width, 24) * picture.height);
        heldBytes_ -= admitted - mine->bytes;
        mine->stage = Stage::Done;
    } else {
        // Reached when the decode gave no picture or its job was dropped meanwhile; a refused
        // decode has admitted 0.
        heldBytes_ -= admitted;
        DiscardDecodedPicture(picture);
        if (mine)
            mine->stage = Stage::Failed;
    }
    changed_.notify_all();
}

// With 200 MB counted, a request for 120 MB just fits the total of 320, while one for 130 is
// refused. The test against kDecodeBytes comes first and so bounds the sum.
bool NeighbourDecoder::Admit(std::uint64_t bytes) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (stop_ || bytes > kDecodeBytes || heldBytes_ + bytes > 2 * kDecodeBytes)
        return false;
    heldBytes_ += bytes;
    return true;
}
