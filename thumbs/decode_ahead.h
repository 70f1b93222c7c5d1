// Decoding the pictures of a thumbnail update ahead of it on worker threads. The workers
// take the files in the update's order, decode each into a bitmap of their own
// (DecodeApart) and touch nothing else the program shares; the update takes the pictures
// back in the same order.
#pragma once

#include "decode/decode_apart.h"
#include "thumbs/shared_finding.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct AheadFile {
    std::int32_t index; // the entry's index in the table
    std::string name;   // its file, relative to the current directory
};

class DecodeAhead {
  public:
    // Starts workers threads (as many as can be made) on files, the files the update loads,
    // in its order; with share, each looks in the shared thumbnail cache first
    // (DecodeSharing).
    DecodeAhead(std::vector<AheadFile> files, int workers, bool share = false);
    // Stops the workers (a decode under way gives up after its current row) and lets go of
    // every picture not taken.
    ~DecodeAhead();
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    // Whether the next file to take is entry index's; never when no worker could start.
    bool Holds(std::int32_t index) const;
    // The next file's picture, once its worker is done: empty when its kind is not read
    // apart, it did not decode, or the cache answered for it; the cache's answer goes to
    // finding, when given (else it is let go).
    DecodedPicture Take(SharedFinding* finding = nullptr);

  private:
    enum class Stage { Waiting, Decoding, Done };
    struct Job {
        AheadFile file;
        Stage stage = Stage::Waiting;
        DecodedPicture picture;
        SharedFinding finding;
        std::uint64_t bytes = 0; // the picture's share of the memory bound
    };

    void Work();
    bool Admit(std::size_t job, std::uint64_t bytes);

    std::vector<Job> jobs_;
    std::size_t window_;
    bool share_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t next_ = 0;    // the next job to take
    std::size_t claimed_ = 0; // jobs given to workers so far
    std::uint64_t held_ = 0;  // bytes of the pictures decoding or waiting
    std::atomic<bool> stop_{false};
    std::vector<std::thread> workers_;
};
