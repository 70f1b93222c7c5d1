/*
 * Builds the whole PPM picture in memory. CopySurface has GDI convert the surface into a 24-bit
 * bitmap, and SurfacePpm then walks that copy row by row and appends its pixels to the string. The
 * surface, the copy and the string are all held at once.
 */
#include "decode/surface_ppm.h"

#include "decode/display_surface.h"
#include "state/view_drawing.h"

#include <cstddef>
#include <cstdint>

namespace {

// A 24-bit top-down copy of the surface, whatever its own depth, converted by the copy.
struct RgbCopy {
    HBITMAP bitmap = nullptr;
    const std::uint8_t* bits = nullptr;
    std::size_t stride = 0;
};

// The caller owns the returned bitmap and must delete it; bits points into its memory and ends
// with it. A null bitmap means none could be made.
RgbCopy CopySurface(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    RgbCopy copy;
    copy.bitmap = CreateDIBSection(SurfaceContext(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!copy.bitmap)
        return copy;
    HDC dc = CreateCompatibleDC(SurfaceContext());
    HGDIOBJ first = SelectObject(dc, copy.bitmap);
    BitBlt(dc, 0, 0, width, height, SurfaceContext(), 0, 0, SRCCOPY);
    // Deselecting the copy lets the context go and leaves the bitmap free for the caller to
    // delete.
    SelectObject(dc, first);
    DeleteDC(dc);
    copy.bits = static_cast<const std::uint8_t*>(bits);
    // Rows are padded to 4 bytes: width 3 means 9 bytes of colour in a stride of 12.
    copy.stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    return copy;
}

} // namespace

std::string SurfacePpm() {
    const int width = Surface.header.biWidth;
    const int height = Surface.header.biHeight;
    if (!Surface.bitmap || width <= 0 || height <= 0)
        return {};
    const RgbCopy copy = CopySurface(width, height);
    if (!copy.bitmap)
        return {};
    std::string ppm = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    // The cast comes first so that the product is worked out in size_t and not in int.
    ppm.reserve(ppm.size() + static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* pixel = copy.bits + copy.stride * y;
        for (int x = 0; x < width; ++x, pixel += 3) {
            ppm.push_back(static_cast<char>(pixel[2]));
            ppm.push_back(static_cast<char>(pixel[1]));
            ppm.push_back(static_cast<char>(pixel[0]));
        }
    }
    DeleteObject(copy.bitmap);
    return ppm;
}
