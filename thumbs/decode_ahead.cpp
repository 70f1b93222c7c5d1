#include "thumbs/decode_ahead.h"

#include <system_error>
#include <utility>

namespace {

// Besides one picture per worker, at most this many wait for the update to take them.
constexpr std::size_t kWaitingPictures = 2;
// The pictures decoding or waiting hold at most this much memory (with the JPEG library's
// coefficients of the progressive files decoding), except the next one to take, which always
// goes ahead so that the update never waits on a bound.
constexpr std::uint64_t kMemoryBound = std::uint64_t{1} << 30;

} // namespace

DecodeAhead::DecodeAhead(std::vector<AheadFile> files, int workers, bool share)
    : window_(static_cast<std::size_t>(workers) + kWaitingPictures), share_(share) {
    jobs_.reserve(files.size());
    for (AheadFile& file : files)
        jobs_.push_back(Job{std::move(file), Stage::Waiting, DecodedPicture{}, SharedFinding{}, 0});
    for (int i = 0; i < workers; ++i) {
        try {
            workers_.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            break; // fewer workers, or none: then the update loads every file itself
        }
    }
}

DecodeAhead::~DecodeAhead() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
    for (Job& job : jobs_) {
        DiscardDecodedPicture(job.picture);
        DiscardSharedFinding(job.finding);
    }
}

bool DecodeAhead::Holds(std::int32_t index) const {
    return !workers_.empty() && next_ < jobs_.size() && jobs_[next_].file.index == index;
}

DecodedPicture DecodeAhead::Take(SharedFinding* finding) {
    std::unique_lock<std::mutex> lock(mutex_);
    Job& job = jobs_[next_];
    changed_.wait(lock, [&] { return job.stage == Stage::Done; });
    DecodedPicture picture = job.picture;
    job.picture = DecodedPicture{};
    if (finding)
        *finding = std::exchange(job.finding, SharedFinding{});
    else
        DiscardSharedFinding(job.finding);
    held_ -= job.bytes;
    ++next_;
    lock.unlock();
    changed_.notify_all();
    return picture;
}

// A worker takes the first job not yet given out, within the window from the next to take.
void DecodeAhead::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(
            lock, [&] { return stop_ || claimed_ == jobs_.size() || claimed_ < next_ + window_; });
        if (stop_ || claimed_ == jobs_.size())
            return;
        const std::size_t j = claimed_++;
        jobs_[j].stage = Stage::Decoding;
        const std::string name = jobs_[j].file.name;
        lock.unlock();
        SharedFinding finding;
        DecodedPicture picture = DecodeSharing(
            name.c_str(), share_, [&](std::uint64_t bytes) { return Admit(j, bytes); }, stop_,
            finding);
        lock.lock();
        jobs_[j].picture = picture;
        jobs_[j].finding = std::move(finding);
        jobs_[j].stage = Stage::Done;
        changed_.notify_all();
    }
}

bool DecodeAhead::Admit(std::size_t job, std::uint64_t bytes) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return stop_ || job == next_ || held_ + bytes <= kMemoryBound; });
    if (stop_)
        return false;
    held_ += bytes;
    jobs_[job].bytes = bytes;
    return true;
}
