// Creating bitmaps: DIB sections with the caller-visible DIB layout, and bitmaps compatible
// with a device context.
#include "platform/gdi/dib_format.h"
#include "platform/gdi/gdi_bridge.h"
#include "platform/gdi/gdi_objects.h"

#include <algorithm>
#include <cstring>

namespace platform::gdi {

namespace {

HBITMAP NewHandle(std::shared_ptr<Bitmap> bitmap) {
    // A null bitmap becomes a null handle, so callers can pass on a failed creation unchecked.
    return bitmap ? ToHandle<HBITMAP>(Bitmaps().Add(std::move(bitmap))) : nullptr;
}

// Builds the bitmap and its pixel memory but leaves its header to the caller, who knows the sign
// of the height.
std::shared_ptr<Bitmap> FromFormat(const DibFormat& f) {
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->width = f.width;
    bitmap->height = f.height;
    bitmap->bitsPerPixel = f.bitsPerPixel;
    bitmap->bottomUp = f.bottomUp;
    bitmap->dibSection = true;
    bitmap->bitfields = f.bitfields;
    std::copy(std::begin(f.masks), std::end(f.masks), bitmap->masks);
    bitmap->stride = f.stride;
    bitmap->colors = f.colors;
    // If the memory cannot be had, the half-built bitmap is freed with its last reference.
    if (!bitmap->memory.Allocate(f.imageBytes))
        return nullptr;
    return bitmap;
}

// The height comes separately because f.height has lost its sign: a positive one means bottom-up
// rows, a negative one top-down.
BITMAPINFOHEADER HeaderOf(const DibFormat& f, LONG height) {
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = f.width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(f.bitsPerPixel);
    h.biCompression = f.bitfields ? BI_BITFIELDS : BI_RGB;
    h.biSizeImage = static_cast<DWORD>(f.imageBytes);
    h.biClrUsed = static_cast<DWORD>(f.colors.size());
    return h;
}

// A device bitmap: 32-bit pixels, 8-bit system-palette indices, or monochrome; top-down.
std::shared_ptr<Bitmap> DeviceBitmap(int width, int height, int bits) {
    const std::size_t stride = DibStride(width, bits);
    // A zero stride stands for a width out of range, so this covers both sides. The product is
    // taken in 64 bits because 65535 by 65535 pixels at 32 bits would overflow 32.
    if (stride == 0 || height < 1 || height > kMaxBitmapSide ||
        static_cast<std::uint64_t>(stride) * static_cast<std::uint64_t>(height) > kMaxBitmapBytes)
        return nullptr;
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->bitsPerPixel = bits;
    bitmap->stride = stride;
    // Such a bitmap gets no colour table of its own; its pixels are read through the system
    // palette.
    bitmap->systemIndexed = bits == 8;
    // Index 0 is black and index 1 white.
    if (bits == 1)
        bitmap->colors = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
    if (!bitmap->memory.Allocate(stride * static_cast<std::size_t>(height)))
        return nullptr;
    return bitmap;
}

// A bitmap of the same format as model, of another size.
std::shared_ptr<Bitmap> LikeBitmap(const Bitmap& model, int width, int height) {
    // Device bitmaps are rebuilt from their depth alone; the rest below carries over a DIB
    // section's row order, masks and colours.
    if (!model.dibSection)
        return DeviceBitmap(width, height, model.bitsPerPixel);
    DibFormat f;
    f.width = width;
    f.height = height;
    f.bottomUp = model.bottomUp;
    f.bitsPerPixel = model.bitsPerPixel;
    f.bitfields = model.bitfields;
    std::copy(std::begin(model.masks), std::end(model.masks), f.masks);
    f.stride = DibStride(width, model.bitsPerPixel);
    // These limits are checked again because the new size has not been through ParseDibInfo.
    if (f.stride == 0 || height < 1 || height > kMaxBitmapSide ||
        static_cast<std::uint64_t>(f.stride) * static_cast<std::uint64_t>(height) > kMaxBitmapBytes)
        return nullptr;
    f.imageBytes = f.stride * static_cast<std::size_t>(height);
    f.colors = model.colors;
    auto bitmap = FromFormat(f);
    if (bitmap)
        bitmap->header = HeaderOf(f, model.bottomUp ? height : -height);
    return bitmap;
}

} // namespace

} // namespace platform::gdi

using namespace platform::gdi;

HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset) {
    // Cleared before any check, so that each failure below leaves the caller with null.
    if (bits)
        *bits = nullptr;
    DibFormat format;
    // A null DC is accepted but an unknown one is refused, as is any file-mapping section; the
    // pixels are in the bitmap's own memory.
    if ((hdc && !FindDc(hdc)) || section || !ParseDibInfo(info, usage, true, &format))
        return nullptr;
    auto bitmap = FromFormat(format);
    if (!bitmap)
        return nullptr;
    // The caller's signed height is kept here, while the colour count is the one really stored:
    // 256 for an 8-bit header that gave 0.
    bitmap->header = HeaderOf(format, info->bmiHeader.biHeight);
    // This points into the bitmap's memory and must not be used after the bitmap is gone.
    if (bits)
        *bits = bitmap->memory.data();
    return NewHandle(std::move(bitmap));
}

// A window DC gives the display's format; a memory DC the format of its selected bitmap (the
// initial monochrome one, a device bitmap, or a DIB section, with its colour table).
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    auto dc = FindDc(hdc);
    if (!dc)
        return nullptr;
    std::shared_ptr<Bitmap> model;
    {
        std::lock_guard<std::mutex> guard(dc->lock);
        // The copied reference keeps the bitmap alive once the DC's lock is released, so the DC
        // and bitmap locks are not held together here.
        model = dc->bitmap.object;
    }
    if (!model)
        return NewHandle(DeviceBitmap(width, height, platform::DisplayBits()));
    // Held while the format is copied, since SetDIBColorTable changes the colours under the same
    // lock.
    std::lock_guard<std::mutex> guard(model->lock);
    return NewHandle(LikeBitmap(*model, width, height));
}
