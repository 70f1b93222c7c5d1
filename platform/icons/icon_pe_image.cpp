/*
 * Reads as much of a PE file as is needed to turn an RVA into file bytes. ParsePeImage goes from
 * the DOS header to the PE signature, the optional header and the section table, filling a PeImage
 * that BytesAtRva then searches. When parsing fails, the PeImage may already be partly written and
 * must not be used.
 */
#include "platform/icons/icon_pe_image.h"

#include <algorithm>

namespace platform::icon {

namespace {

constexpr std::uint16_t kDosMagic = 0x5A4D;        // "MZ"
constexpr std::uint32_t kPeSignature = 0x00004550; // "PE\0\0"
constexpr std::uint64_t kLfanewOffset = 0x3C;
constexpr std::uint64_t kFileHeaderSize = 20;
constexpr std::uint16_t kMagicPe32 = 0x10B;
constexpr std::uint16_t kMagicPe32Plus = 0x20B;
constexpr std::uint32_t kResourceDirectory = 2;
constexpr std::uint64_t kSectionHeaderSize = 40;
// Sections past the 96th are ignored; the file still parses.
constexpr std::uint32_t kMaxSections = 96;

// Where NumberOfRvaAndSizes and the data directories sit in each optional header layout.
struct OptionalLayout {
    // Both offsets count from the start of the optional header.
    std::uint64_t directoryCount;
    std::uint64_t directories;
};

// The PE32+ offsets lie 16 bytes further on because four stack and heap sizes take 8 bytes each
// instead of 4.
bool Layout(std::uint16_t magic, OptionalLayout* out) {
    if (magic == kMagicPe32)
        *out = {92, 96};
    else if (magic == kMagicPe32Plus)
        *out = {108, 112};
    else
        return false;
    return true;
}

// SizeOfHeaders and the resource directory's RVA, from the optional header at offset.
bool ReadOptionalHeader(checked::Bytes file, std::uint64_t offset, PeImage* out) {
    constexpr std::uint64_t kSizeOfHeaders = 60;
    std::uint16_t magic = 0;
    OptionalLayout layout{};
    std::uint32_t directories = 0;
    if (!checked::ReadU16(file, offset, &magic) || !Layout(magic, &layout) ||
        !checked::ReadU32(file, offset + kSizeOfHeaders, &out->headersSize) ||
        !checked::ReadU32(file, offset + layout.directoryCount, &directories))
        return false;
    out->resourceRva = 0;
    // Entry 2 exists only when the count is at least 3; otherwise the RVA stays 0. Entries are 8
    // bytes, RVA first, so in PE32 it is read at 96 + 16 = 112.
    if (directories > kResourceDirectory)
        checked::ReadU32(file, offset + layout.directories + kResourceDirectory * 8,
                         &out->resourceRva);
    return true;
}

void ReadSections(checked::Bytes file, std::uint64_t table, std::uint16_t count, PeImage* out) {
    out->sections.clear();
    const std::uint32_t wanted = std::min<std::uint32_t>(count, kMaxSections);
    for (std::uint32_t i = 0; i < wanted; ++i) {
        const std::uint64_t at = table + i * kSectionHeaderSize;
        // A table cut off by the end of the file keeps the sections read so far.
        if (!checked::Holds(file, at, kSectionHeaderSize))
            return;
        // IMAGE_SECTION_HEADER: Name[8], VirtualSize, VirtualAddress, SizeOfRawData,
        // PointerToRawData, ...
        PeSection s;
        checked::ReadU32(file, at + 8, &s.mappedSize);
        checked::ReadU32(file, at + 12, &s.rva);
        checked::ReadU32(file, at + 16, &s.rawSize);
        checked::ReadU32(file, at + 20, &s.rawOffset);
        // With a mapped size of zero the section would match no address in BytesAtRva.
        if (s.mappedSize == 0)
            s.mappedSize = s.rawSize;
        out->sections.push_back(s);
    }
}

// The file bytes [offset, offset + size), cut at the end of the file.
checked::Bytes Clipped(checked::Bytes file, std::uint64_t offset, std::uint64_t size) {
    const checked::Bytes tail = checked::Tail(file, offset);
    return tail.first(static_cast<std::size_t>(std::min<std::uint64_t>(size, tail.size())));
}

} // namespace

bool ParsePeImage(checked::Bytes file, PeImage* out) {
    std::uint16_t dosMagic = 0, sectionCount = 0, optionalSize = 0;
    std::uint32_t lfanew = 0, signature = 0;
    if (!checked::ReadU16(file, 0, &dosMagic) || dosMagic != kDosMagic ||
        !checked::ReadU32(file, kLfanewOffset, &lfanew) ||
        !checked::ReadU32(file, lfanew, &signature) || signature != kPeSignature)
        return false;
    // IMAGE_FILE_HEADER after the signature: Machine, NumberOfSections, TimeDateStamp,
    // PointerToSymbolTable, NumberOfSymbols, SizeOfOptionalHeader, Characteristics.
    const std::uint64_t fileHeader = std::uint64_t{lfanew} + 4;
    // The sums are 64-bit, so an lfanew near the 32-bit limit does not wrap round to the start of
    // the file.
    const std::uint64_t optionalHeader = fileHeader + kFileHeaderSize;
    if (!checked::ReadU16(file, fileHeader + 2, &sectionCount) ||
        !checked::ReadU16(file, fileHeader + 16, &optionalSize) ||
        !ReadOptionalHeader(file, optionalHeader, out))
        return false;
    out->file = file;
    // The section table is found through the stored optional header size, not through the layout
    // the magic selects.
    ReadSections(file, optionalHeader + optionalSize, sectionCount, out);
    return true;
}

checked::Bytes BytesAtRva(const PeImage& image, std::uint32_t rva) {
    for (const PeSection& s : image.sections) {
        // The first test keeps the subtraction from wrapping, and comparing the distance avoids
        // adding rva and size, which could overflow.
        if (rva < s.rva || rva - s.rva >= s.mappedSize)
            continue;
        const std::uint32_t into = rva - s.rva;
        // Only part of a section may be stored in the file. With rva 0x1000, mapped size 0x300 and
        // raw size 0x200, address 0x1180 gives at most 0x80 bytes, while 0x1250 is mapped but has
        // no file bytes and gives an empty result.
        const std::uint32_t present = std::min(s.rawSize, s.mappedSize);
        if (into >= present)
            return {};
        return Clipped(image.file, std::uint64_t{s.rawOffset} + into, present - into);
    }
    // The headers are mapped at the start of the image unchanged, so here the RVA is itself the
    // file offset.
    if (rva < image.headersSize)
        return Clipped(image.file, rva, image.headersSize - rva);
    return {};
}

} // namespace platform::icon
