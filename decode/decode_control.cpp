/*
 * Holds the one state word both threads share, Idle at start-up.
 */
#include "decode/decode_control.h"

std::atomic<std::int32_t> DecodeControl{Idle};
