// The icon groups (RT_GROUP_ICON) of a PE file and the RT_ICON images each of them names.
#pragma once

#include "platform/checked_bytes.h"
#include "platform/icons/icon_pe_image.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::icon {

// Files with more groups show only the first ones; this bounds the work of extracting every
// icon of one file in turn.
inline constexpr std::size_t kMaxIconGroups = 1024;
// Only the first entries of a group are looked at (groups hold a dozen sizes at most).
inline constexpr std::size_t kMaxGroupImages = 256;

struct PeIconGroups {
    PeImage image;
    checked::Bytes tree;          // the resource directory, from its root to its region's end
    std::uint64_t groupTable = 0; // offsets in tree of the RT_GROUP_ICON and RT_ICON
    std::uint64_t iconTable = 0;  // name directories; 0 when absent (the root sits at 0)
    std::size_t count = 0;        // icon groups, at most kMaxIconGroups
};

// False when file is not a PE file. A PE file without resources or without icon groups
// gives a count of 0.
bool ParsePeIconGroups(checked::Bytes file, PeIconGroups* out);

// The images of group index, in the order of its first kMaxGroupImages entries: each the data of
// the first language of the RT_ICON resource the entry names. Groups count in directory order
// (named entries first, then IDs, as stored). Empty when index is out of range or the group's data
// is broken; entries naming a missing icon are left out.
std::vector<checked::Bytes> PeGroupImages(const PeIconGroups& groups, std::size_t index);

} // namespace platform::icon
