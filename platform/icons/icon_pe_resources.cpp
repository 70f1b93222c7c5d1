#include "platform/icons/icon_pe_resources.h"

#include <algorithm>

namespace platform::icon {

namespace {

constexpr std::uint16_t kRtIcon = 3;
constexpr std::uint16_t kRtGroupIcon = 14;
constexpr std::uint32_t kHighBit = 0x80000000;
constexpr std::uint64_t kDirectoryHeaderSize = 16;
constexpr std::uint64_t kEntrySize = 8;
constexpr std::uint64_t kGroupHeaderSize = 6;
constexpr std::uint64_t kGroupEntrySize = 14;

// IMAGE_RESOURCE_DIRECTORY: Characteristics, TimeDateStamp, MajorVersion, MinorVersion,
// NumberOfNamedEntries (offset 12), NumberOfIdEntries (14), then the entries: named first,
// then IDs in ascending order.
struct Directory {
    std::uint64_t entries = 0;
    std::uint32_t named = 0;
    std::uint32_t ids = 0;
};

// IMAGE_RESOURCE_DIRECTORY_ENTRY: a name (high bit: a string; else an ID) and a target (high
// bit: a subdirectory; else a data entry), both offsets into the tree.
struct Entry {
    std::uint32_t name = 0;
    std::uint32_t target = 0;
};

bool ReadDirectory(checked::Bytes tree, std::uint64_t offset, Directory* out) {
    std::uint16_t named = 0, ids = 0;
    if (!checked::ReadU16(tree, offset + 12, &named) || !checked::ReadU16(tree, offset + 14, &ids))
        return false;
    *out = {offset + kDirectoryHeaderSize, named, ids};
    return checked::Holds(tree, out->entries, (std::uint64_t{named} + ids) * kEntrySize);
}

Entry EntryAt(checked::Bytes tree, const Directory& dir, std::uint64_t index) {
    Entry e;
    checked::ReadU32(tree, dir.entries + index * kEntrySize, &e.name);
    checked::ReadU32(tree, dir.entries + index * kEntrySize + 4, &e.target);
    return e;
}

bool Subdirectory(checked::Bytes tree, const Entry& e, Directory* out) {
    return (e.target & kHighBit) != 0 && ReadDirectory(tree, e.target & ~kHighBit, out);
}

// Binary search among the ID entries, which the format keeps sorted; an out-of-order
// directory can only make an ID look absent.
bool FindId(checked::Bytes tree, const Directory& dir, std::uint16_t id, Entry* out) {
    std::uint64_t low = dir.named, high = std::uint64_t{dir.named} + dir.ids;
    while (low < high) {
        const std::uint64_t mid = low + (high - low) / 2;
        const Entry e = EntryAt(tree, dir, mid);
        const std::uint32_t entryId = e.name & 0xFFFF;
        if ((e.name & kHighBit) == 0 && entryId == id) {
            *out = e;
            return true;
        }
        if ((e.name & kHighBit) == 0 && entryId < id)
            low = mid + 1;
        else
            high = mid;
    }
    return false;
}

// The name directory of a resource type, by its ID in the root.
std::uint64_t TypeTable(checked::Bytes tree, std::uint16_t type) {
    Directory root, names;
    Entry e;
    if (!ReadDirectory(tree, 0, &root) || !FindId(tree, root, type, &e) ||
        !Subdirectory(tree, e, &names))
        return 0;
    return e.target & ~kHighBit;
}

// The data of the first language of the resource that name entry e stands for. The tree has
// exactly three levels (type, name, language), so a directory where data belongs, as in a
// looping tree, ends the walk.
checked::Bytes LanguageData(const PeIconGroups& groups, const Entry& e) {
    Directory languages;
    if (!Subdirectory(groups.tree, e, &languages) || languages.named + languages.ids == 0)
        return {};
    const Entry first = EntryAt(groups.tree, languages, 0);
    // IMAGE_RESOURCE_DATA_ENTRY: OffsetToData (an RVA), Size, CodePage, Reserved.
    std::uint32_t rva = 0, size = 0;
    if ((first.target & kHighBit) != 0 || !checked::ReadU32(groups.tree, first.target, &rva) ||
        !checked::ReadU32(groups.tree, std::uint64_t{first.target} + 4, &size))
        return {};
    return checked::Slice(BytesAtRva(groups.image, rva), 0, size);
}

checked::Bytes IconById(const PeIconGroups& groups, std::uint16_t id) {
    Directory icons;
    Entry e;
    if (groups.iconTable == 0 || !ReadDirectory(groups.tree, groups.iconTable, &icons) ||
        !FindId(groups.tree, icons, id, &e))
        return {};
    return LanguageData(groups, e);
}

} // namespace

bool ParsePeIconGroups(checked::Bytes file, PeIconGroups* out) {
    if (!ParsePeImage(file, &out->image))
        return false;
    out->tree = out->image.resourceRva == 0 ? checked::Bytes{}
                                            : BytesAtRva(out->image, out->image.resourceRva);
    out->groupTable = TypeTable(out->tree, kRtGroupIcon);
    out->iconTable = TypeTable(out->tree, kRtIcon);
    Directory groupNames;
    out->count = 0;
    if (out->groupTable != 0 && ReadDirectory(out->tree, out->groupTable, &groupNames))
        out->count = std::min<std::size_t>(groupNames.named + groupNames.ids, kMaxIconGroups);
    return true;
}

std::vector<checked::Bytes> PeGroupImages(const PeIconGroups& groups, std::size_t index) {
    Directory names;
    if (index >= groups.count || !ReadDirectory(groups.tree, groups.groupTable, &names))
        return {};
    // GRPICONDIR: reserved, type 1, count (u16 each); then GRPICONDIRENTRYs of 14 bytes
    // ending in the RT_ICON ID (nId, offset 12).
    const checked::Bytes group = LanguageData(groups, EntryAt(groups.tree, names, index));
    std::uint16_t type = 0, stored = 0;
    if (!checked::ReadU16(group, 2, &type) || !checked::ReadU16(group, 4, &stored) || type != 1)
        return {};
    const std::uint64_t count = std::min<std::uint64_t>(stored, kMaxGroupImages);
    if (!checked::Holds(group, kGroupHeaderSize, count * kGroupEntrySize))
        return {};
    std::vector<checked::Bytes> images;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint16_t id = 0;
        checked::ReadU16(group, kGroupHeaderSize + i * kGroupEntrySize + 12, &id);
        const checked::Bytes image = IconById(groups, id);
        if (!image.empty())
            images.push_back(image);
    }
    return images;
}

} // namespace platform::icon
