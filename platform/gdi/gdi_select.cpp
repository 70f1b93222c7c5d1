// Selecting, deleting and describing drawing objects. A GDI object handle carries its kind,
// so each table is asked in turn and at most one recognises it.
#include "platform/gdi/gdi_objects.h"

#include <cstring>

namespace platform::gdi {

namespace {

// Bitmaps go only into memory DCs, and into one at a time (the stock bitmap into any).
std::uintptr_t SelectBitmap(Dc& dc, std::uintptr_t dcHandle, std::uintptr_t h,
                            std::shared_ptr<Bitmap> bitmap) {
    if (dc.windowDc)
        return 0;
    // Must come before the claim below: a bitmap already owned by this DC would fail the exchange
    // and be refused.
    if (dc.bitmap.handle == h)
        return h;
    std::uintptr_t free = 0;
    // Claims the bitmap in one atomic step, because the caller's lock covers only this DC and
    // another DC may want the same bitmap at that moment.
    if (!bitmap->stock && !bitmap->owner.compare_exchange_strong(free, dcHandle))
        return 0;
    // The old bitmap is released only once the new one is secured, so a refused selection leaves
    // the DC as it was.
    if (dc.bitmap.object && !dc.bitmap.object->stock)
        dc.bitmap.object->owner.store(0);
    return Reselect(dc.bitmap, h, std::move(bitmap));
}

// Reselect keeps this count, raising it on selection and lowering it on replacement.
template <typename T> bool Deletable(const std::shared_ptr<T>& object) {
    return object->selections.load() == 0;
}

template <typename T> BOOL DeleteFrom(HandleTable<T>& table, std::uintptr_t h) {
    auto object = table.Get(h);
    if (!object)
        return FALSE;
    // Reports success but keeps the entry, so the stock handle goes on working.
    if (object->stock)
        return TRUE;
    if (!Deletable(object))
        return FALSE;
    // Only the table entry goes; the object itself lives until the last shared pointer to it is
    // dropped.
    table.Remove(h);
    return TRUE;
}

int DescribeBitmap(const Bitmap& b, int size, void* out) {
    BITMAP bm{};
    bm.bmWidth = b.width;
    bm.bmHeight = b.height;
    bm.bmWidthBytes = static_cast<LONG>(b.stride);
    bm.bmPlanes = 1;
    bm.bmBitsPixel = static_cast<WORD>(b.bitsPerPixel);
    bm.bmBits = b.dibSection ? b.memory.data() : nullptr;
    // A null buffer asks for the size needed, which is larger for a DIB section.
    if (!out)
        return b.dibSection ? static_cast<int>(sizeof(DIBSECTION)) : static_cast<int>(sizeof bm);
    // A DIB section with room only for a BITMAP falls through and gets just that part.
    if (b.dibSection && size >= static_cast<int>(sizeof(DIBSECTION))) {
        DIBSECTION ds{};
        ds.dsBm = bm;
        ds.dsBmih = b.header;
        std::memcpy(ds.dsBitfields, b.masks, sizeof ds.dsBitfields);
        std::memcpy(out, &ds, sizeof ds);
        return static_cast<int>(sizeof ds);
    }
    if (size < static_cast<int>(sizeof bm))
        return 0;
    std::memcpy(out, &bm, sizeof bm);
    return static_cast<int>(sizeof bm);
}

int DescribeBrush(HBRUSH brush, int size, void* out) {
    COLORREF color = 0;
    bool hollow = false;
    // Accepts system colour values as well as brush handles; whatever BrushColor rejects is
    // described as 0 bytes.
    if (!BrushColor(brush, &color, &hollow))
        return 0;
    if (!out)
        return static_cast<int>(sizeof(LOGBRUSH));
    if (size < static_cast<int>(sizeof(LOGBRUSH)))
        return 0;
    const LOGBRUSH lb{hollow ? static_cast<UINT>(BS_NULL) : static_cast<UINT>(BS_SOLID), color, 0};
    std::memcpy(out, &lb, sizeof lb);
    return static_cast<int>(sizeof lb);
}

} // namespace

} // namespace platform::gdi

using namespace platform::gdi;

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    auto dc = FindDc(hdc);
    if (!dc)
        return nullptr;
    const auto h = reinterpret_cast<std::uintptr_t>(object);
    // Stays 0, returned as null, when no table below knows the handle; palettes are not looked up
    // here.
    std::uintptr_t previous = 0;
    std::lock_guard<std::mutex> guard(dc->lock);
    if (auto bitmap = Bitmaps().Get(h))
        previous = SelectBitmap(*dc, Raw(hdc), h, std::move(bitmap));
    else if (auto brush = Brushes().Get(h))
        previous = Reselect(dc->brush, h, std::move(brush));
    else if (auto pen = Pens().Get(h))
        previous = Reselect(dc->pen, h, std::move(pen));
    else if (auto font = Fonts().Get(h))
        previous = Reselect(dc->font, h, std::move(font));
    return reinterpret_cast<HGDIOBJ>(previous);
}

BOOL DeleteObject(HGDIOBJ object) {
    const auto h = reinterpret_cast<std::uintptr_t>(object);
    if (Bitmaps().Get(h))
        return DeleteFrom(Bitmaps(), h);
    if (Brushes().Get(h))
        return DeleteFrom(Brushes(), h);
    if (Pens().Get(h))
        return DeleteFrom(Pens(), h);
    if (Fonts().Get(h))
        return DeleteFrom(Fonts(), h);
    // The last table also settles unknown handles, since DeleteFrom returns FALSE when its lookup
    // finds nothing.
    return DeleteFrom(Palettes(), h);
}

int GetObjectA(HGDIOBJ object, int size, LPVOID out) {
    const auto h = reinterpret_cast<std::uintptr_t>(object);
    if (auto bitmap = Bitmaps().Get(h)) {
        // Holds off drawing that takes the same lock while the fields are copied out.
        std::lock_guard<std::mutex> guard(bitmap->lock);
        return DescribeBitmap(*bitmap, size, out);
    }
    return DescribeBrush(static_cast<HBRUSH>(object), size, out);
}
