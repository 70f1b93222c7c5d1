// Moving pixels between a bitmap and a caller's buffer in a DIB layout.
#include "platform/gdi/dib_format.h"
#include "platform/gdi/gdi_copy.h"
#include "platform/gdi/gdi_objects.h"

#include <algorithm>

namespace {

using namespace platform::gdi;

// The scans [start, start + lines) of a picture of height rows, clamped; 0 when none.
int ClampScans(int height, UINT start, UINT lines) {
    if (start >= static_cast<UINT>(height))
        return 0;
    return static_cast<int>(std::min<UINT>(lines, static_cast<UINT>(height) - start));
}

// Copies rows between the buffer (scans from start) and the bitmap, top-left aligned.
int Transfer(Bitmap& bitmap, const DibFormat& format, void* bits, UINT start, UINT lines,
             bool intoBitmap) {
    const int scans = ClampScans(format.height, start, lines);
    if (scans == 0)
        return 0;
    int firstRow = 0;
    const Surface buffer =
        DibBufferSurface(format, bits, static_cast<int>(start), scans, &firstRow);
    const auto palette = CurrentSystemPalette();
    std::lock_guard<std::mutex> guard(bitmap.lock);
    const Surface image = DescribeBitmap(bitmap, palette.get());
    const int width = std::min(format.width, image.width);
    const int bottom = std::min(firstRow + scans, image.height);
    if (width <= 0 || firstRow >= bottom)
        return 0;
    if (intoBitmap)
        CopyPixels(buffer, 0, 0, image, 0, firstRow, width, bottom - firstRow);
    else
        CopyPixels(image, 0, firstRow, buffer, 0, 0, width, bottom - firstRow);
    return bottom - firstRow;
}

// Fills in the header GetDIBits reports for a bitmap in the requested depth.
void DescribeInto(const Bitmap& bitmap, BITMAPINFOHEADER* h) {
    if (h->biBitCount == 0)
        h->biBitCount = static_cast<WORD>(bitmap.bitsPerPixel);
    h->biWidth = bitmap.width;
    h->biHeight = bitmap.height;
    h->biPlanes = 1;
    h->biCompression = BI_RGB;
    h->biSizeImage = static_cast<DWORD>(DibStride(bitmap.width, h->biBitCount) *
                                        static_cast<std::size_t>(bitmap.height));
}

} // namespace

int SetDIBits(HDC hdc, HBITMAP hbitmap, UINT start, UINT lines, const void* bits,
              const BITMAPINFO* info, UINT usage) {
    auto bitmap = Bitmaps().Get(Raw(hbitmap));
    DibFormat format;
    if (!bitmap || bitmap->stock || !bits || !ParseDibInfo(info, usage, true, &format))
        return 0;
    return Transfer(*bitmap, format, const_cast<void*>(bits), start, lines, true);
}

// Without bits, only the header is filled in. Reads give 16, 24 or 32 bits per pixel.
int GetDIBits(HDC hdc, HBITMAP hbitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info,
              UINT usage) {
    auto bitmap = Bitmaps().Get(Raw(hbitmap));
    if (!bitmap || !info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER))
        return 0;
    if (!bits) {
        std::lock_guard<std::mutex> guard(bitmap->lock);
        DescribeInto(*bitmap, &info->bmiHeader);
        return 1;
    }
    DibFormat format;
    if (info->bmiHeader.biBitCount < 16 || !ParseDibInfo(info, usage, true, &format))
        return 0;
    return Transfer(*bitmap, format, bits, start, lines, false);
}
