// The state word through which the interface thread stops the background decoder, and which
// the error exits set when a library error ends a decode.
#pragma once

#include <atomic>
#include <cstdint>

enum DecodeState : std::int32_t {
    Idle = 0,          // no decode thread is working
    Running = 1,       // the decode thread is decoding
    StopRequested = 2, // the decode thread is to stop after its current row
};

// Written Running by the interface thread before the thread exists, StopRequested by
// StopDecode (only from Running) and by the error exits, Idle by the thread as its last step.
inline std::atomic<std::int32_t> DecodeControl{Idle};
