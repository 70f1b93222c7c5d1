// The drawing objects behind GDI handles and the tables that hand out their handles.
#pragma once

#include "platform/gdi/gdi_bridge.h"
#include "platform/gdi/gdi_memory.h"
#include "platform/gdi/pixel_store.h"
#include "platform/tables/handle_table.h"
#include "platform/win_gdi.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::gdi {

// What every object shares: stock objects survive DeleteObject, and an object selected into
// a device context cannot be deleted.
struct Object {
    bool stock = false;
    std::atomic<int> selections{0};
};

struct Brush : Object {
    COLORREF color = 0;
    bool hollow = false;
};

struct Pen : Object {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct Font : Object {
    FontDescription description;
};

struct Palette : Object {
    std::vector<PALETTEENTRY> entries; // fixed at creation
};

struct Bitmap : Object {
    std::mutex lock; // guards the pixels and the colour table during drawing
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    bool bottomUp = false;   // DIB sections with a positive height
    bool dibSection = false; // the caller may hold a pointer to the pixels
    // 8-bit device bitmaps of the 8-bit display hold system-palette indices.
    bool systemIndexed = false;
    bool bitfields = false;
    DWORD masks[3] = {0, 0, 0};
    std::size_t stride = 0;
    PixelMemory memory;
    std::vector<RGBQUAD> colors;
    BITMAPINFOHEADER header{};            // as given to CreateDIBSection
    std::atomic<std::uintptr_t> owner{0}; // the memory DC it is selected into
};

struct Icon {
    bool shared = false; // from LoadIconA: DestroyIcon leaves it
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb; // 0xAARRGGBB, top-down
};

// A selected object: its handle (returned by the next SelectObject) and the object.
template <typename T> struct Selection {
    std::uintptr_t handle = 0;
    std::shared_ptr<T> object;
};

struct Dc {
    std::mutex lock;                   // guards the fields below
    bool windowDc = false;             // from NewWindowDC (the screen's when no window)
    HWND window = nullptr;             // window DCs
    std::shared_ptr<PixelStore> store; // window DCs
    bool devicePixels = false;         // window DCs drawing in the store's own pixels
    Selection<Bitmap> bitmap;          // memory DCs
    Selection<Brush> brush;
    Selection<Pen> pen;
    Selection<Font> font;
    Selection<Palette> palette;
    bool backgroundPalette = false;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int stretchMode = BLACKONWHITE;
    POINT position{0, 0};
};

// Puts object (handle h) into slot, keeping the selection counts; returns the previous handle.
template <typename T>
std::uintptr_t Reselect(Selection<T>& slot, std::uintptr_t h, std::shared_ptr<T> object) {
    if (object)
        object->selections.fetch_add(1);
    if (slot.object)
        slot.object->selections.fetch_sub(1);
    const std::uintptr_t previous = slot.handle;
    slot.handle = h;
    slot.object = std::move(object);
    return previous;
}

HandleTable<Dc>& Dcs();
HandleTable<Bitmap>& Bitmaps();
HandleTable<Brush>& Brushes();
HandleTable<Pen>& Pens();
HandleTable<Font>& Fonts();
HandleTable<Palette>& Palettes();
HandleTable<Icon>& Icons();

template <typename H> std::uintptr_t Raw(H handle) {
    return FromHandle(handle);
}

std::shared_ptr<Dc> FindDc(HDC hdc);

// The stock object's handle value, made on first use.
std::uintptr_t StockHandle(int object);
// The 1 x 1 monochrome bitmap every memory DC starts with.
std::uintptr_t DefaultBitmapHandle();

// Brush colour for a brush handle or a COLOR_x + 1 value; false for neither.
bool BrushColor(HBRUSH brush, COLORREF* color, bool* hollow);

} // namespace platform::gdi
