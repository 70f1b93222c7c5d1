#include "platform/bitmap_resource.h"

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace platform {
namespace {

struct BitmapResource {
    std::vector<std::uint8_t> info; // BITMAPINFO with its colour table
    std::vector<std::uint8_t> pixels;
};

std::mutex& RegistryLock() {
    static std::mutex lock;
    return lock;
}

std::map<int, BitmapResource>& Registry() {
    static std::map<int, BitmapResource> registry;
    return registry;
}

std::size_t RowBytes(int width, int bitsPerPixel) {
    return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

} // namespace

void RegisterBitmapResource(int id, int width, int height, int bitsPerPixel, const RGBQUAD* colours,
                            const void* pixels) {
    int tableSize = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
    BitmapResource resource;
    resource.info.resize(sizeof(BITMAPINFOHEADER) + tableSize * sizeof(RGBQUAD));
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitsPerPixel);
    header.biCompression = BI_RGB;
    header.biClrUsed = static_cast<DWORD>(tableSize);
    std::memcpy(resource.info.data(), &header, sizeof header);
    if (tableSize)
        std::memcpy(resource.info.data() + sizeof header, colours, tableSize * sizeof(RGBQUAD));
    const auto* bytes = static_cast<const std::uint8_t*>(pixels);
    resource.pixels.assign(bytes, bytes + RowBytes(width, bitsPerPixel) * height);
    std::lock_guard<std::mutex> guard(RegistryLock());
    Registry()[id] = std::move(resource);
}

} // namespace platform

HBITMAP LoadBitmapA(HINSTANCE, LPCSTR name) {
    if (!IS_INTRESOURCE(name))
        return nullptr;
    int id = static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
    std::lock_guard<std::mutex> guard(platform::RegistryLock());
    auto found = platform::Registry().find(id);
    if (found == platform::Registry().end())
        return nullptr;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(found->second.info.data());
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits)
        std::memcpy(bits, found->second.pixels.data(), found->second.pixels.size());
    return bitmap;
}
