// The picture size a coded stream's own header declares, which is what its decoder makes,
// whatever the file's other boxes say: an HEVC sequence parameter set, an AV1 sequence header.
#pragma once

#include "decode/heif/heif_box_bytes.h"

#include <cstdint>

struct CodedSize {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};

// From an HEVC NAL unit (its two-byte header first, emulation prevention bytes still in);
// false when it is not a sequence parameter set or ends before the size.
bool HevcSpsSize(Bytes nal, CodedSize* size);

// From the payload of an AV1 sequence header OBU (its largest frame size); false when it ends
// before the size.
bool Av1SequenceHeaderSize(Bytes payload, CodedSize* size);

// Walks AV1 OBUs, each with its size field, to the first sequence header and reads it; false
// when there is none, or an OBU without a size field or running past the end comes first.
bool Av1ObusSize(Bytes obus, CodedSize* size);
