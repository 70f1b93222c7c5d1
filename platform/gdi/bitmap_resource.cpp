/*
 * Keeps bitmaps registered by id for the whole process and makes a new DIB section from one on
 * each load. Registration copies everything into owned memory, with header and colour table laid
 * out as one BITMAPINFO that the load can pass straight to CreateDIBSection.
 */
#include "platform/bitmap_resource.h"

#include "platform/tables/resource_registry.h"

#include <cstring>
#include <memory>
#include <vector>

namespace platform {
namespace {

struct BitmapResource {
    std::vector<std::uint8_t> info; // BITMAPINFO with its colour table
    std::vector<std::uint8_t> pixels;
};

ResourceRegistry<std::shared_ptr<const BitmapResource>>& Bitmaps() {
    // Built on first use, so registering from another file's static initialiser works.
    static ResourceRegistry<std::shared_ptr<const BitmapResource>> registry;
    return registry;
}

std::size_t RowBytes(int width, int bitsPerPixel) {
    // Rows are padded to 4 bytes: 10 pixels at 4 bits are 40 bits, which take 8 bytes.
    return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

} // namespace

void RegisterBitmapResource(int id, int width, int height, int bitsPerPixel, const RGBQUAD* colours,
                            const void* pixels) {
    // The caller's table must hold this many colours, 16 for 4 bits; above 8 bits it is not read.
    int tableSize = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
    auto resource = std::make_shared<BitmapResource>();
    resource->info.resize(sizeof(BITMAPINFOHEADER) + tableSize * sizeof(RGBQUAD));
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitsPerPixel);
    header.biCompression = BI_RGB;
    header.biClrUsed = static_cast<DWORD>(tableSize);
    std::memcpy(resource->info.data(), &header, sizeof header);
    if (tableSize)
        std::memcpy(resource->info.data() + sizeof header, colours, tableSize * sizeof(RGBQUAD));
    const auto* bytes = static_cast<const std::uint8_t*>(pixels);
    // The source rows must be padded like RowBytes, and height must not be negative.
    resource->pixels.assign(bytes, bytes + RowBytes(width, bitsPerPixel) * height);
    Bitmaps().Register(id, std::move(resource));
}

} // namespace platform

HBITMAP LoadBitmapA(HINSTANCE, LPCSTR name) {
    auto resource = platform::Bitmaps().Find(name);
    if (!resource)
        return nullptr;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(resource->info.data());
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The sizes agree because CreateDIBSection rounds its rows up in the same way.
    if (bitmap && bits)
        std::memcpy(bits, resource->pixels.data(), resource->pixels.size());
    return bitmap;
}
