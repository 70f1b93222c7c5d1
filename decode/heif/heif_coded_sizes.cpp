#include "decode/heif/heif_coded_sizes.h"

#include "decode/surface/surface_bitmap.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The parts of a file's 'meta' box the sizes are found in.
struct Meta {
    Bytes items;      // 'iinf'
    Bytes locations;  // 'iloc'
    Bytes data;       // 'idat'
    Bytes properties; // 'ipco'
};

Meta FindMeta(Bytes file) {
    Meta meta;
    EachBox(file, [&](std::uint32_t type, Bytes body) {
        if (type != Fourcc("meta"))
            return true;
        EachBox(body.size() < 4 ? Bytes{} : body.subspan(4), [&](std::uint32_t part, Bytes b) {
            if (part == Fourcc("iinf"))
                meta.items = b;
            else if (part == Fourcc("iloc"))
                meta.locations = b;
            else if (part == Fourcc("idat"))
                meta.data = b;
            else if (part == Fourcc("iprp"))
                EachBox(b, [&](std::uint32_t inner, Bytes p) {
                    if (inner == Fourcc("ipco"))
                        meta.properties = p;
                    return true;
                });
            return true;
        });
        return false;
    });
    return meta;
}

// Checks sizes against what the surface can hold; remembers the first it refuses.
class SizeCheck {
  public:
    void Check(const CodedSize& size) {
        constexpr std::uint64_t kBeyondAnySurface = std::uint64_t{1} << 32;
        if (fits_ && !SurfaceSizeAllowed(
                         static_cast<std::int64_t>(std::min(size.width, kBeyondAnySurface)),
                         static_cast<std::int64_t>(std::min(size.height, kBeyondAnySurface)), 24)) {
            fits_ = false;
            tooLarge_ = size;
        }
    }
    void Unreadable() { fits_ = false; }
    bool Fits() const { return fits_; }
    CodedSize TooLarge() const { return tooLarge_; }

  private:
    bool fits_ = true;
    CodedSize tooLarge_;
};

// Every HEVC sequence parameter set of an 'hvcC' box.
void CheckHevcConfig(Bytes config, SizeCheck& check) {
    BoxCursor cursor(config);
    cursor.Skip(22);
    const std::uint32_t arrays = cursor.U8();
    for (std::uint32_t a = 0; a < arrays && cursor.Ok(); ++a) {
        cursor.U8();
        const std::uint32_t units = cursor.U16();
        for (std::uint32_t u = 0; u < units && cursor.Ok(); ++u) {
            CodedSize size;
            if (HevcSpsSize(cursor.Take(cursor.U16()), &size))
                check.Check(size);
        }
    }
}

void CheckProperties(Bytes properties, SizeCheck& check) {
    EachBox(properties, [&](std::uint32_t type, Bytes body) {
        CodedSize size;
        if (type == Fourcc("hvcC"))
            CheckHevcConfig(body, check);
        else if (type == Fourcc("av1C") && body.size() > 4 && Av1ObusSize(body.subspan(4), &size))
            check.Check(size);
        return true;
    });
}

enum class ItemKind { Hevc, Av1, Grid, Overlay };

// The items whose data declares a size, by identifier.
std::map<std::uint32_t, ItemKind> SizedItems(Bytes items) {
    std::map<std::uint32_t, ItemKind> sized;
    BoxCursor cursor(items);
    const std::uint32_t version = cursor.U8();
    cursor.Skip(3);
    cursor.Number(version == 0 ? 2 : 4);
    EachBox(cursor.Rest(), [&](std::uint32_t type, Bytes body) {
        BoxCursor entry(body);
        const std::uint32_t entryVersion = entry.U8();
        entry.Skip(3);
        if (type != Fourcc("infe") || entryVersion < 2)
            return true;
        const std::uint32_t id =
            static_cast<std::uint32_t>(entry.Number(entryVersion == 2 ? 2 : 4));
        entry.Skip(2);
        const std::uint32_t itemType = entry.U32();
        if (!entry.Ok())
            return true;
        if (itemType == Fourcc("hvc1"))
            sized[id] = ItemKind::Hevc;
        else if (itemType == Fourcc("av01"))
            sized[id] = ItemKind::Av1;
        else if (itemType == Fourcc("grid"))
            sized[id] = ItemKind::Grid;
        else if (itemType == Fourcc("iovl"))
            sized[id] = ItemKind::Overlay;
        return true;
    });
    return sized;
}

// Every HEVC sequence parameter set among an item's NAL units, each after its 4-byte length.
void CheckHevcData(Bytes data, SizeCheck& check) {
    BoxCursor cursor(data);
    while (!cursor.Rest().empty() && cursor.Ok()) {
        CodedSize size;
        if (HevcSpsSize(cursor.Take(cursor.U32()), &size))
            check.Check(size);
    }
}

// The output size of a grid or an overlay: after the version, flags and the grid's rows and
// columns or the overlay's fill colour, 16 or 32 bits each as the flags say.
void CheckDerived(Bytes data, std::uint64_t skip, SizeCheck& check) {
    BoxCursor cursor(data);
    cursor.U8();
    const int bytes = (cursor.U8() & 1u) != 0 ? 4 : 2;
    cursor.Skip(skip);
    const CodedSize size{cursor.Number(bytes), cursor.Number(bytes)};
    if (cursor.Ok())
        check.Check(size);
}

void CheckItem(ItemKind kind, Bytes data, SizeCheck& check) {
    CodedSize size;
    switch (kind) {
    case ItemKind::Hevc:
        CheckHevcData(data, check);
        return;
    case ItemKind::Av1:
        if (Av1ObusSize(data, &size))
            check.Check(size);
        return;
    case ItemKind::Grid:
        CheckDerived(data, 2, check);
        return;
    case ItemKind::Overlay:
        CheckDerived(data, 8, check);
        return;
    }
}

struct Extent {
    std::uint64_t offset;
    std::uint64_t length; // 0: to the end
};

enum class Joined {
    Whole,
    Outside,   // an extent lies outside the bytes: the library cannot read the item either
    OverBudget // with the items' data before, more than the budget allows
};

// One item's data, its extents in the file (construction method 0) or the 'idat' box (1)
// joined. Each takes its length from *budget: items that share a file's bytes many times over
// could otherwise make the reading take as long as they like.
Joined JoinExtents(Bytes from, const std::vector<Extent>& extents, std::uint64_t* budget,
                   std::vector<std::uint8_t>& joined, Bytes* data) {
    joined.clear();
    for (const Extent& e : extents) {
        if (e.offset > from.size())
            return Joined::Outside;
        const std::uint64_t length = e.length == 0 ? from.size() - e.offset : e.length;
        if (length > from.size() - e.offset)
            return Joined::Outside;
        if (length > *budget)
            return Joined::OverBudget;
        *budget -= length;
        const Bytes part =
            from.subspan(static_cast<std::size_t>(e.offset), static_cast<std::size_t>(length));
        if (extents.size() == 1) {
            *data = part;
            return Joined::Whole;
        }
        joined.insert(joined.end(), part.begin(), part.end());
    }
    *data = joined;
    return Joined::Whole;
}

void CheckItems(Bytes file, const Meta& meta, SizeCheck& check) {
    const std::map<std::uint32_t, ItemKind> sized = SizedItems(meta.items);
    BoxCursor cursor(meta.locations);
    const std::uint32_t version = cursor.U8();
    cursor.Skip(3);
    const std::uint32_t sizes = cursor.U16();
    const int offsetSize = static_cast<int>(sizes >> 12);
    const int lengthSize = static_cast<int>((sizes >> 8) & 15u);
    const int baseSize = static_cast<int>((sizes >> 4) & 15u);
    const int indexSize = version >= 1 ? static_cast<int>(sizes & 15u) : 0;
    const std::uint64_t count = cursor.Number(version < 2 ? 2 : 4);
    std::vector<Extent> extents;
    std::vector<std::uint8_t> joined;
    std::uint64_t budget = 2 * static_cast<std::uint64_t>(file.size());
    for (std::uint64_t i = 0; i < count && cursor.Ok() && check.Fits(); ++i) {
        const auto id = static_cast<std::uint32_t>(cursor.Number(version < 2 ? 2 : 4));
        const std::uint32_t method = version >= 1 ? cursor.U16() & 15u : 0;
        cursor.Skip(2);
        const std::uint64_t base = cursor.Number(baseSize);
        const std::uint32_t extentCount = cursor.U16();
        extents.clear();
        for (std::uint32_t e = 0; e < extentCount && cursor.Ok(); ++e) {
            cursor.Number(indexSize);
            const std::uint64_t offset = cursor.Number(offsetSize);
            const std::uint64_t length = cursor.Number(lengthSize);
            if (offset <= UINT64_MAX - base)
                extents.push_back({base + offset, length});
        }
        const auto item = sized.find(id);
        if (item == sized.end() || method > 1 || !cursor.Ok())
            continue;
        Bytes data;
        const Joined found =
            extents.size() != extentCount
                ? Joined::Outside
                : JoinExtents(method == 0 ? file : meta.data, extents, &budget, joined, &data);
        if (found == Joined::OverBudget)
            check.Unreadable();
        else if (found == Joined::Whole)
            CheckItem(item->second, data, check);
    }
}

} // namespace

bool CodedSizesFit(Bytes file, CodedSize* tooLarge) {
    const Meta meta = FindMeta(file);
    SizeCheck check;
    CheckProperties(meta.properties, check);
    CheckItems(file, meta, check);
    *tooLarge = check.TooLarge();
    return check.Fits();
}
