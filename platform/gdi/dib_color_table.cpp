// The colour table of the DIB section selected into a memory DC.
#include "platform/gdi/gdi_objects.h"

#include <algorithm>

namespace {

// The indexed DIB section selected into hdc, or null.
std::shared_ptr<platform::gdi::Bitmap> SelectedDib(HDC hdc) {
    auto dc = platform::gdi::FindDc(hdc);
    if (!dc)
        return nullptr;
    std::lock_guard<std::mutex> guard(dc->lock);
    auto bitmap = dc->bitmap.object;
    if (!bitmap || !bitmap->dibSection || bitmap->colors.empty())
        return nullptr;
    return bitmap;
}

// The number of entries from start that fit in a table of size entries.
UINT Span(UINT start, UINT count, std::size_t size) {
    if (start >= size)
        return 0;
    return static_cast<UINT>(std::min<std::size_t>(count, size - start));
}

} // namespace

UINT SetDIBColorTable(HDC hdc, UINT start, UINT count, const RGBQUAD* colors) {
    auto bitmap = SelectedDib(hdc);
    if (!bitmap || !colors)
        return 0;
    std::lock_guard<std::mutex> guard(bitmap->lock);
    const UINT n = Span(start, count, bitmap->colors.size());
    std::copy(colors, colors + n, bitmap->colors.begin() + start);
    return n;
}

UINT GetDIBColorTable(HDC hdc, UINT start, UINT count, RGBQUAD* colors) {
    auto bitmap = SelectedDib(hdc);
    if (!bitmap || !colors)
        return 0;
    std::lock_guard<std::mutex> guard(bitmap->lock);
    const UINT n = Span(start, count, bitmap->colors.size());
    std::copy(bitmap->colors.begin() + start, bitmap->colors.begin() + start + n, colors);
    return n;
}
