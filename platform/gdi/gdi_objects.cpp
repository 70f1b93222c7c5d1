/*
 * Holds the handle tables for GDI objects and creates the stock objects that exist without a
 * caller making them. Each table and the stock set are function-local statics, built on first use,
 * which C++ makes safe when several threads arrive at once. Stock objects live in the same tables
 * as ordinary ones and are told apart by their stock flag, so one lookup serves both.
 */
#include "platform/gdi/gdi_objects.h"

#include "platform/gdi/gdi_fonts.h"
#include "platform/gdi/palette_system.h"

#include <array>

namespace platform::gdi {

HandleTable<Dc>& Dcs() {
    static HandleTable<Dc> table(HandleKind::Dc);
    return table;
}
HandleTable<Bitmap>& Bitmaps() {
    static HandleTable<Bitmap> table(HandleKind::Bitmap);
    return table;
}
HandleTable<Brush>& Brushes() {
    static HandleTable<Brush> table(HandleKind::Brush);
    return table;
}
HandleTable<Pen>& Pens() {
    static HandleTable<Pen> table(HandleKind::Pen);
    return table;
}
HandleTable<Font>& Fonts() {
    static HandleTable<Font> table(HandleKind::Font);
    return table;
}
HandleTable<Palette>& Palettes() {
    static HandleTable<Palette> table(HandleKind::Palette);
    return table;
}
HandleTable<Icon>& Icons() {
    static HandleTable<Icon> table(HandleKind::Icon);
    return table;
}

std::shared_ptr<Dc> FindDc(HDC hdc) {
    // The shared pointer keeps the DC alive for the caller even if its handle is removed
    // meanwhile; it is null for an unknown handle.
    return Dcs().Get(Raw(hdc));
}

namespace {

std::uintptr_t StockBrush(COLORREF color, bool hollow) {
    auto brush = std::make_shared<Brush>();
    brush->stock = true;
    brush->color = color;
    brush->hollow = hollow;
    return Brushes().Add(std::move(brush));
}

std::uintptr_t StockPen(int style, COLORREF color) {
    auto pen = std::make_shared<Pen>();
    pen->stock = true;
    pen->style = style;
    pen->color = color;
    return Pens().Add(std::move(pen));
}

std::uintptr_t StockFont(const FontDescription& description) {
    auto font = std::make_shared<Font>();
    font->stock = true;
    font->description = description;
    return Fonts().Add(std::move(font));
}

std::uintptr_t StockPalette() {
    auto palette = std::make_shared<Palette>();
    palette->stock = true;
    palette->entries = StaticPaletteEntries();
    return Palettes().Add(std::move(palette));
}

// The array is indexed directly by the stock constants, of which DEFAULT_GUI_FONT is the highest
// one used.
constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

std::array<std::uintptr_t, kStockCount> MakeStockObjects() {
    // Value-initialised, so an index without an object below, such as OEM_FIXED_FONT, stays 0 and
    // reads as a null handle.
    std::array<std::uintptr_t, kStockCount> stock{};
    stock[WHITE_BRUSH] = StockBrush(RGB(255, 255, 255), false);
    stock[LTGRAY_BRUSH] = StockBrush(RGB(192, 192, 192), false);
    stock[GRAY_BRUSH] = StockBrush(RGB(128, 128, 128), false);
    stock[DKGRAY_BRUSH] = StockBrush(RGB(64, 64, 64), false);
    stock[BLACK_BRUSH] = StockBrush(RGB(0, 0, 0), false);
    // The colour is irrelevant here: FillRect sees the hollow flag and returns success without
    // drawing.
    stock[NULL_BRUSH] = StockBrush(0, true);
    stock[WHITE_PEN] = StockPen(PS_SOLID, RGB(255, 255, 255));
    stock[BLACK_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0));
    // LineTo tests for this style, and with it moves the position without drawing.
    stock[NULL_PEN] = StockPen(PS_NULL, 0);
    stock[SYSTEM_FONT] = StockFont(SystemFontDescription());
    stock[DEFAULT_PALETTE] = StockPalette();
    stock[DEFAULT_GUI_FONT] = StockFont(GuiFontDescription());
    return stock;
}

const std::array<std::uintptr_t, kStockCount>& StockObjects() {
    // MakeStockObjects must not call StockHandle, since entering this initialiser again while it
    // runs is undefined.
    static const std::array<std::uintptr_t, kStockCount> stock = MakeStockObjects();
    return stock;
}

std::uintptr_t MakeDefaultBitmap() {
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->stock = true;
    bitmap->width = 1;
    bitmap->height = 1;
    bitmap->bitsPerPixel = 1;
    bitmap->stride = 2; // device bitmap rows are padded to 16 bits
    // The stride must be set first, as it is the size of the single row. The memory comes zeroed,
    // so the one pixel has index 0, black in the table below.
    bitmap->memory.Allocate(bitmap->stride);
    bitmap->colors = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
    return Bitmaps().Add(std::move(bitmap));
}

// Knows only the colours listed. Any other index returns false and leaves color untouched, which
// makes FillRect fail with 0.
bool SystemColor(int index, COLORREF* color) {
    switch (index) {
    case COLOR_SCROLLBAR:
    case COLOR_BTNFACE:
        *color = RGB(192, 192, 192);
        return true;
    case COLOR_BACKGROUND:
        *color = RGB(0, 128, 128);
        return true;
    case COLOR_WINDOW:
        *color = RGB(255, 255, 255);
        return true;
    case COLOR_WINDOWFRAME:
        *color = RGB(0, 0, 0);
        return true;
    default:
        return false;
    }
}

} // namespace

std::uintptr_t StockHandle(int object) {
    // The range is checked before the cast, so a negative index cannot turn into a huge one.
    if (object < 0 || object >= kStockCount)
        return 0;
    return StockObjects()[static_cast<std::size_t>(object)];
}

std::uintptr_t DefaultBitmapHandle() {
    // One bitmap serves all memory DCs, so its handle is created once and kept.
    static const std::uintptr_t handle = MakeDefaultBitmap();
    return handle;
}

bool BrushColor(HBRUSH brush, COLORREF* color, bool* hollow) {
    // Small values are colours, not handles: COLOR_WINDOW is 5, so a brush of 6 gives white. This
    // relies on the brush table never issuing a handle up to COLOR_BTNFACE + 1, which is 16.
    const std::uintptr_t raw = Raw(brush);
    // Class backgrounds name a system colour as COLOR_x + 1.
    if (raw > 0 && raw <= COLOR_BTNFACE + 1) {
        *hollow = false;
        return SystemColor(static_cast<int>(raw) - 1, color);
    }
    // Null also ends up here and fails like an unknown handle, with both outputs unchanged.
    auto object = Brushes().Get(raw);
    if (!object)
        return false;
    *color = object->color;
    *hollow = object->hollow;
    return true;
}

} // namespace platform::gdi

HGDIOBJ GetStockObject(int object) {
    // An index out of range or without an object becomes a null handle.
    return reinterpret_cast<HGDIOBJ>(platform::gdi::StockHandle(object));
}
