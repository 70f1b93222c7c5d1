// Writers of small icon images, icon files and PE files with icon resources, for the icon
// tests. Every field is written little-endian, byte by byte.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace icon_test {

// The program path of an absolute host path: the default drive map has z: at the host root.
inline std::string ProgramPath(const std::string& host) {
    return "z:" + host;
}

using ByteVector = std::vector<std::uint8_t>;

inline void Put16(ByteVector& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void Put32(ByteVector& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

inline void Poke32(ByteVector& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline void PadTo(ByteVector& out, std::size_t size) {
    if (out.size() < size)
        out.resize(size, 0);
}

// A DIB icon image. Coordinates are top-down; pixel gives a colour table index for 1/4/8
// bits, a 5-5-5 value for 16, 0xRRGGBB for 24 and 0xAARRGGBB for 32.
struct Dib {
    int width = 1;
    int height = 1;
    int bits = 24;
    std::vector<std::uint32_t> palette; // 0xRRGGBB
    std::function<std::uint32_t(int x, int y)> pixel = [](int, int) { return 0u; };
    std::function<bool(int x, int y)> transparent = [](int, int) { return false; };
    bool withMask = true;
};

inline std::size_t RowBytes(int width, int bits) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
}

inline void PutPixel(ByteVector& row, int bits, int x, std::uint32_t v) {
    const std::size_t ux = static_cast<std::size_t>(x);
    switch (bits) {
    case 1:
    case 4:
    case 8: {
        const int perByte = 8 / bits;
        const int shift = 8 - bits * (x % perByte + 1);
        row[ux / perByte] |= static_cast<std::uint8_t>(v << shift);
        break;
    }
    default:
        for (int i = 0; i < bits / 8; ++i)
            row[ux * (bits / 8) + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

inline ByteVector WriteDib(const Dib& d) {
    ByteVector out;
    Put32(out, 40);                                           // biSize
    Put32(out, d.width);                                      // biWidth
    Put32(out, d.height * 2);                                 // biHeight: colours and mask
    Put16(out, 1);                                            // biPlanes
    Put16(out, d.bits);                                       // biBitCount
    Put32(out, 0);                                            // biCompression BI_RGB
    Put32(out, 0);                                            // biSizeImage
    Put32(out, 0);                                            // biXPelsPerMeter
    Put32(out, 0);                                            // biYPelsPerMeter
    Put32(out, static_cast<std::uint32_t>(d.palette.size())); // biClrUsed
    Put32(out, 0);                                            // biClrImportant
    for (std::uint32_t c : d.palette)
        Put32(out, c & 0xFFFFFF); // B, G, R, 0
    for (int y = d.height - 1; y >= 0; --y) {
        ByteVector row(RowBytes(d.width, d.bits), 0);
        for (int x = 0; x < d.width; ++x)
            PutPixel(row, d.bits, x, d.pixel(x, y));
        out.insert(out.end(), row.begin(), row.end());
    }
    if (d.withMask)
        for (int y = d.height - 1; y >= 0; --y) {
            ByteVector row(RowBytes(d.width, 1), 0);
            for (int x = 0; x < d.width; ++x)
                PutPixel(row, 1, x, d.transparent(x, y) ? 1 : 0);
            out.insert(out.end(), row.begin(), row.end());
        }
    return out;
}

// A one-colour opaque 24-bit image.
inline ByteVector SolidDib(int width, int height, std::uint32_t rgb) {
    Dib d;
    d.width = width;
    d.height = height;
    d.pixel = [rgb](int, int) { return rgb; };
    return WriteDib(d);
}

// An icon file holding the images in order (directory sizes read from their headers).
inline ByteVector WriteIco(const std::vector<ByteVector>& images) {
    ByteVector out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(images.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const ByteVector& image : images) {
        out.push_back(image.size() > 4 ? image[4] : 0); // width (0 stands for 256)
        out.push_back(image.size() > 8 ? static_cast<std::uint8_t>(image[8] / 2) : 0);
        out.push_back(0);
        out.push_back(0);
        Put16(out, 1);
        Put16(out, image.size() > 14 ? image[14] : 0);
        Put32(out, static_cast<std::uint32_t>(image.size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(image.size());
    }
    for (const ByteVector& image : images)
        out.insert(out.end(), image.begin(), image.end());
    return out;
}

// One RT_GROUP_ICON resource: named when name is not empty, else by id.
struct PeGroup {
    std::string name;
    std::uint16_t id = 1;
    std::vector<ByteVector> images;
};

// Builds the resource section at rva: root (RT_ICON 3, RT_GROUP_ICON 14), one name
// directory per type, one language directory per resource, data entries, names, data.
class ResourceWriter {
  public:
    explicit ResourceWriter(std::uint32_t rva) : rva_(rva) {}

    // Named groups are stored first, as the format requires; otherwise in the given order.
    ByteVector Build(std::vector<PeGroup> stored) {
        std::stable_partition(stored.begin(), stored.end(),
                              [](const PeGroup& g) { return !g.name.empty(); });
        std::size_t icons = 0;
        std::uint32_t named = 0;
        for (const PeGroup& g : stored) {
            icons += g.images.size();
            named += g.name.empty() ? 0 : 1;
        }
        const std::size_t root = Directory(0, 2);
        const std::size_t iconDir = Directory(0, static_cast<std::uint32_t>(icons));
        const std::size_t groupDir =
            Directory(named, static_cast<std::uint32_t>(stored.size()) - named);
        SetEntry(root, 0, 3, Sub(iconDir));
        SetEntry(root, 1, 14, Sub(groupDir));
        std::uint16_t nextIcon = 1;
        std::size_t groupIndex = 0;
        for (const PeGroup& g : stored) {
            ByteVector group;
            Put16(group, 0);
            Put16(group, 1);
            Put16(group, static_cast<std::uint32_t>(g.images.size()));
            for (const ByteVector& image : g.images) {
                AddResource(iconDir, nextIcon - 1, nextIcon, image);
                group.insert(group.end(), image.begin() + 4, image.begin() + 5); // width
                group.push_back(static_cast<std::uint8_t>(image[8] / 2));        // height
                group.push_back(0);
                group.push_back(0);
                Put16(group, 1);
                Put16(group, image[14]);
                Put32(group, static_cast<std::uint32_t>(image.size()));
                Put16(group, nextIcon++);
            }
            const std::uint32_t name = g.name.empty() ? g.id : (0x80000000u | Name(g.name));
            AddResource(groupDir, groupIndex++, name, group);
        }
        return out_;
    }

  private:
    static std::uint32_t Sub(std::size_t offset) {
        return 0x80000000u | static_cast<std::uint32_t>(offset);
    }

    std::size_t Directory(std::uint32_t named, std::uint32_t ids) {
        const std::size_t at = out_.size();
        out_.resize(at + 12, 0);
        Put16(out_, named);
        Put16(out_, ids);
        out_.resize(out_.size() + (named + ids) * 8, 0);
        return at;
    }

    void SetEntry(std::size_t dir, std::size_t index, std::uint32_t name, std::uint32_t target) {
        Poke32(out_, dir + 16 + index * 8, name);
        Poke32(out_, dir + 16 + index * 8 + 4, target);
    }

    std::uint32_t Name(const std::string& name) {
        const std::size_t at = out_.size();
        Put16(out_, static_cast<std::uint32_t>(name.size()));
        for (char c : name)
            Put16(out_, static_cast<std::uint8_t>(c));
        PadTo(out_, (out_.size() + 3) / 4 * 4);
        return static_cast<std::uint32_t>(at);
    }

    // A language directory (0x409) under entry index of dir, pointing at the data.
    void AddResource(std::size_t dir, std::size_t index, std::uint32_t name,
                     const ByteVector& data) {
        const std::size_t language = Directory(0, 1);
        SetEntry(dir, index, name, Sub(language));
        const std::size_t entry = out_.size();
        out_.resize(entry + 16, 0);
        SetEntry(language, 0, 0x409, static_cast<std::uint32_t>(entry));
        const std::size_t at = out_.size();
        out_.insert(out_.end(), data.begin(), data.end());
        PadTo(out_, (out_.size() + 3) / 4 * 4);
        Poke32(out_, entry, rva_ + static_cast<std::uint32_t>(at));
        Poke32(out_, entry + 4, static_cast<std::uint32_t>(data.size()));
    }

    std::uint32_t rva_;
    ByteVector out_;
};

inline constexpr std::uint32_t kResourceRva = 0x1000;
inline constexpr std::uint32_t kResourceFileOffset = 0x200;

// A PE file (PE32, or PE32+ when pe64) with one section holding the resources.
inline ByteVector WritePe(const std::vector<PeGroup>& groups, bool pe64 = false) {
    const ByteVector resources = ResourceWriter(kResourceRva).Build(groups);
    ByteVector out(0x40, 0);
    out[0] = 'M';
    out[1] = 'Z';
    Poke32(out, 0x3C, 0x40); // e_lfanew
    Put32(out, 0x00004550);  // "PE\0\0"
    const std::uint32_t optionalSize = pe64 ? 240 : 224;
    Put16(out, pe64 ? 0x8664 : 0x14C); // Machine
    Put16(out, 1);                     // NumberOfSections
    Put32(out, 0);                     // TimeDateStamp
    Put32(out, 0);                     // PointerToSymbolTable
    Put32(out, 0);                     // NumberOfSymbols
    Put16(out, optionalSize);          // SizeOfOptionalHeader
    Put16(out, 0x0102);                // Characteristics: executable, 32-bit machine
    const std::size_t optional = out.size();
    out.resize(optional + optionalSize, 0);
    out[optional] = 0x0B; // Magic 0x10B or 0x20B
    out[optional + 1] = pe64 ? 0x02 : 0x01;
    Poke32(out, optional + 60, kResourceFileOffset); // SizeOfHeaders
    const std::size_t directories = optional + (pe64 ? 112 : 96);
    Poke32(out, directories - 4, 16); // NumberOfRvaAndSizes
    Poke32(out, directories + 2 * 8, kResourceRva);
    Poke32(out, directories + 2 * 8 + 4, static_cast<std::uint32_t>(resources.size()));
    const std::size_t section = out.size();
    out.resize(section + 40, 0);
    const std::uint32_t rawSize = static_cast<std::uint32_t>((resources.size() + 511) / 512 * 512);
    Poke32(out, section + 8, static_cast<std::uint32_t>(resources.size())); // VirtualSize
    Poke32(out, section + 12, kResourceRva);                                // VirtualAddress
    Poke32(out, section + 16, rawSize);                                     // SizeOfRawData
    Poke32(out, section + 20, kResourceFileOffset);                         // PointerToRawData
    PadTo(out, kResourceFileOffset);
    out.insert(out.end(), resources.begin(), resources.end());
    PadTo(out, kResourceFileOffset + rawSize);
    return out;
}

// The colour of test icon k.
inline std::uint32_t ColorOf(int k) {
    return 0x102030u + static_cast<std::uint32_t>(k) * 0x111111u;
}

// n groups, group k holding one 32 x 32 image of colour ColorOf(k), IDs 1..n.
inline std::vector<PeGroup> SolidGroups(int n) {
    std::vector<PeGroup> groups;
    for (int k = 0; k < n; ++k)
        groups.push_back({"", static_cast<std::uint16_t>(k + 1), {SolidDib(32, 32, ColorOf(k))}});
    return groups;
}

} // namespace icon_test
