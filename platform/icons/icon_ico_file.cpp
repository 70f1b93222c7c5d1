#include "platform/icons/icon_ico_file.h"

namespace platform::icon {

namespace {

// ICONDIR: reserved, type, count (u16 each), then count ICONDIRENTRYs of 16 bytes: width,
// height, colour count, reserved (u8 each), planes, bit count (u16), bytes, offset (u32).
constexpr std::uint64_t kDirectorySize = 6;
constexpr std::uint64_t kEntrySize = 16;
constexpr std::uint16_t kTypeIcon = 1;

} // namespace

bool ParseIcoFile(checked::Bytes file, std::vector<checked::Bytes>* images) {
    std::uint16_t reserved = 0, type = 0, count = 0;
    if (!checked::ReadU16(file, 0, &reserved) || !checked::ReadU16(file, 2, &type) ||
        !checked::ReadU16(file, 4, &count) || reserved != 0 || type != kTypeIcon ||
        !checked::Holds(file, kDirectorySize, count * kEntrySize))
        return false;
    images->clear();
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t entry = kDirectorySize + i * kEntrySize;
        std::uint32_t size = 0, offset = 0;
        checked::ReadU32(file, entry + 8, &size);
        checked::ReadU32(file, entry + 12, &offset);
        if (checked::Holds(file, offset, size))
            images->push_back(checked::Slice(file, offset, size));
    }
    return true;
}

} // namespace platform::icon
