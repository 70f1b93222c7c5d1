/*
 * Defines the decode state word, Idle until a decode changes it.
 */
#include "decode/jpeg/decode_control.h"

std::atomic<std::int32_t> DecodeControl{Idle};
