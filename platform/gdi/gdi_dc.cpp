// Creating and releasing device contexts, and their drawing attributes.
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/window_surface.h"

#include <utility>

namespace platform::gdi {

namespace {

template <typename T> void SelectStock(HandleTable<T>& table, Selection<T>& slot, int object) {
    // The slot receives both the handle and the object it names, so drawing code can use the
    // object without another table lookup.
    const std::uintptr_t h = StockHandle(object);
    Reselect(slot, h, table.Get(h));
}

// Selects the stock objects a fresh DC starts with. The bitmap slot stays empty:
// CreateCompatibleDC fills it, while a window DC gets a store instead.
std::shared_ptr<Dc> NewDc() {
    auto dc = std::make_shared<Dc>();
    SelectStock(Brushes(), dc->brush, WHITE_BRUSH);
    SelectStock(Pens(), dc->pen, BLACK_PEN);
    SelectStock(Fonts(), dc->font, SYSTEM_FONT);
    SelectStock(Palettes(), dc->palette, DEFAULT_PALETTE);
    return dc;
}

void ReleaseSelections(Dc& dc) {
    std::lock_guard<std::mutex> guard(dc.lock);
    // The owner mark has to be cleared while the slot still holds the bitmap; after Reselect the
    // object can no longer be reached from here.
    if (dc.bitmap.object)
        dc.bitmap.object->owner.store(0);
    Reselect<Bitmap>(dc.bitmap, 0, nullptr);
    Reselect<Brush>(dc.brush, 0, nullptr);
    Reselect<Pen>(dc.pen, 0, nullptr);
    Reselect<Font>(dc.font, 0, nullptr);
    Reselect<Palette>(dc.palette, 0, nullptr);
}

// Removes a DC of the wanted kind (window or memory) from the table.
bool RemoveDc(HDC hdc, bool window) {
    auto dc = FindDc(hdc);
    // The kind check keeps DeleteDC from destroying a window's DC and FreeWindowDC from destroying
    // a memory DC.
    if (!dc || dc->windowDc != window)
        return false;
    // Selections are released only after the handle has left the table. The local shared pointer
    // keeps the DC alive until then.
    if (!Dcs().Remove(Raw(hdc)))
        return false;
    ReleaseSelections(*dc);
    return true;
}

// Sets one attribute under the DC's lock; returns its previous value or failure.
template <typename V, typename F> V Exchange(HDC hdc, V failure, F&& access) {
    auto dc = FindDc(hdc);
    if (!dc)
        return failure;
    // Declared after dc, so the mutex is unlocked before the last reference to the DC can go, even
    // if another thread deletes the handle meanwhile.
    std::lock_guard<std::mutex> guard(dc->lock);
    return access(*dc);
}

} // namespace

} // namespace platform::gdi

namespace platform {

// Without a window this is the screen's DC: it describes the display (for compatible bitmaps
// and device capabilities) but has no pixels to draw into.
HDC NewWindowDC(HWND hwnd, bool devicePixels) {
    auto dc = gdi::NewDc();
    dc->windowDc = true;
    dc->devicePixels = devicePixels;
    if (hwnd) {
        dc->store = WindowStore(hwnd);
        if (!dc->store)
            return nullptr;
        dc->window = hwnd;
    }
    return ToHandle<HDC>(gdi::Dcs().Add(std::move(dc)));
}

void FreeWindowDC(HDC hdc) {
    gdi::RemoveDc(hdc, true);
}

} // namespace platform

using namespace platform::gdi;

HDC CreateCompatibleDC(HDC hdc) {
    // A null hdc is accepted. Any other is only checked for existence, and none of its attributes
    // are copied.
    if (hdc && !FindDc(hdc))
        return nullptr;
    auto dc = NewDc();
    // Gives the DC the shared 1x1 monochrome bitmap until the caller selects a real one.
    const std::uintptr_t bitmap = DefaultBitmapHandle();
    Reselect(dc->bitmap, bitmap, Bitmaps().Get(bitmap));
    return platform::ToHandle<HDC>(Dcs().Add(std::move(dc)));
}

BOOL DeleteDC(HDC hdc) {
    return RemoveDc(hdc, false) ? TRUE : FALSE;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    return Exchange(hdc, CLR_INVALID, [&](Dc& dc) { return std::exchange(dc.textColor, color); });
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    return Exchange(hdc, CLR_INVALID, [&](Dc& dc) { return std::exchange(dc.bkColor, color); });
}

int SetBkMode(HDC hdc, int mode) {
    // An unknown mode changes nothing and returns 0, the same value as for a bad handle.
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return Exchange(hdc, 0, [&](Dc& dc) { return std::exchange(dc.bkMode, mode); });
}

int SetStretchBltMode(HDC hdc, int mode) {
    if (mode < BLACKONWHITE || mode > HALFTONE)
        return 0;
    return Exchange(hdc, 0, [&](Dc& dc) { return std::exchange(dc.stretchMode, mode); });
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous) {
    return Exchange(hdc, FALSE, [&](Dc& dc) {
        // The old position is saved before it is replaced. Nothing is drawn; the new one is where
        // the next LineTo starts.
        if (previous)
            *previous = dc.position;
        dc.position = POINT{x, y};
        return TRUE;
    });
}
