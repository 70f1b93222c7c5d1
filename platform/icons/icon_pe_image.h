// The headers of a PE executable or DLL (32 or 64-bit) as far as reading its resources needs:
// where the resource directory is and how relative virtual addresses map onto the file.
#pragma once

#include "platform/checked_bytes.h"

#include <cstdint>
#include <vector>

namespace platform::icon {

struct PeSection {
    std::uint32_t rva = 0;
    std::uint32_t mappedSize = 0; // VirtualSize, or SizeOfRawData when that is 0
    std::uint32_t rawOffset = 0;
    std::uint32_t rawSize = 0;
};

struct PeImage {
    checked::Bytes file;
    std::uint32_t headersSize = 0; // SizeOfHeaders: the headers are mapped at RVA 0
    std::uint32_t resourceRva = 0; // 0 when the file has no resource directory
    std::vector<PeSection> sections;
};

// False when file is not a PE file: "MZ", e_lfanew at 0x3C pointing at "PE\0\0", and an
// optional header of magic 0x10B or 0x20B. At most 96 section headers are read, and only
// those wholly inside the file.
bool ParsePeImage(checked::Bytes file, PeImage* out);

// The file bytes from rva to the end of the raw data that holds it (a section's, or the
// headers'); empty when rva maps onto no file bytes.
checked::Bytes BytesAtRva(const PeImage& image, std::uint32_t rva);

} // namespace platform::icon
