// The one worker thread that decodes the view's next and previous pictures ahead of a step to
// them (DecodeApart), each into a bitmap of its own, touching nothing else the program shares.
#pragma once

#include "decode/decode_apart.h"
#include "platform/win32.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What a picture decoded ahead was made from; one that no longer matches is stale.
struct NeighbourJob {
    std::int32_t index = -1; // the entry's index in the table
    std::string name;        // its file, relative to the current directory
    std::uint64_t size = 0;  // the file's size and time when the job was made
    FILETIME time{};
    ApartShape shape; // the pane's size and the view's JPEG quality
    bool operator==(const NeighbourJob& other) const;
};

class NeighbourDecoder {
  public:
    NeighbourDecoder();
    // Stops the worker (a decode under way gives up after its current row) and lets go of
    // every picture.
    ~NeighbourDecoder();
    NeighbourDecoder(const NeighbourDecoder&) = delete;
    NeighbourDecoder& operator=(const NeighbourDecoder&) = delete;

    // The jobs wanted now, in the order to decode them: one equal to a job held already keeps
    // its picture or its decode under way; the others are dropped, a decode of theirs stopped.
    void Want(const std::vector<NeighbourJob>& jobs);
    // Drops every job not among jobs, adding none.
    void Keep(const std::vector<NeighbourJob>& jobs);
    // The picture of the job equal to job, once decoded; empty otherwise. The job is gone
    // afterwards.
    DecodedPicture Take(const NeighbourJob& job);
    // Whether no job waits or decodes.
    bool Idle();

    // A decode holds at most this much, its bitmap and the JPEG library's coefficients of a
    // file of several scans; the pictures held and the one decoding, twice that together.
    static constexpr std::uint64_t kDecodeBytes = std::uint64_t{160} << 20;

  private:
    enum class Stage { Waiting, Decoding, Done, Failed };
    struct Held {
        std::uint64_t id = 0;
        NeighbourJob job;
        Stage stage = Stage::Waiting;
        DecodedPicture picture;
        std::uint64_t bytes = 0;
    };

    void Replace(const std::vector<NeighbourJob>& jobs, bool add);
    bool Busy() const;
    void Work();
    void Decode(std::unique_lock<std::mutex>& lock, Held& held);
    bool Admit(std::uint64_t bytes);
    void Forget(Held& held);
    Held* Find(std::uint64_t id);

    std::vector<Held> held_;
    std::uint64_t lastId_ = 0;
    std::uint64_t decoding_ = 0;  // the id of the job the worker decodes; 0 for none
    std::uint64_t heldBytes_ = 0; // of the pictures held and the one decoding
    bool quit_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};
