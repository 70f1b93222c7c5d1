// Display surfaces made the way the readers make them, filled with a pattern from which every
// pixel tells its picture position, and the view pane set up to show them.
#pragma once

#include "catalog/file_entry.h"
#include "decode/jpeg/background_decode.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_bitmap.h"
#include "platform/gdi/gdi_objects.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "tests/driver/driver.h"

#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace surface_test {

inline constexpr COLORREF kLightGrey = RGB(192, 192, 192);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);

// Whole 1 x 1 JPEG (grey) and GIF (black) files, so that loading them decodes without a
// message, and the first bytes of files of other kinds.
inline const std::string kJpegBytes("\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00\x01\x01\x00\x00"
                                    "\x01\x00\x01\x00\x00\xFF\xDB\x00\x43"
                                    "\x00\x08\x06\x06\x07\x06\x05\x08\x07\x07\x07\x09\x09\x08\x0A"
                                    "\x0C\x14\x0D\x0C\x0B\x0B\x0C\x19\x12"
                                    "\x13\x0F\x14\x1D\x1A\x1F\x1E\x1D\x1A\x1C\x1C\x20\x24\x2E\x27"
                                    "\x20\x22\x2C\x23\x1C\x1C\x28\x37\x29"
                                    "\x2C\x30\x31\x34\x34\x34\x1F\x27\x39\x3D\x38\x32\x3C\x2E\x33"
                                    "\x34\x32\xFF\xC0\x00\x0B\x08\x00\x01"
                                    "\x00\x01\x01\x01\x11\x00\xFF\xC4\x00\x14\x00\x01\x00\x00\x00"
                                    "\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                                    "\x00\x00\x00\x00\xFF\xC4\x00\x14\x10\x01\x00\x00\x00\x00\x00"
                                    "\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                                    "\x00\x00\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x3F\xFF\xD9",
                                    159);
inline const std::string kGifBytes("GIF89a\x01\x00\x01\x00\x80\x00\x00"
                                   "\x00\x00\x00\xFF\xFF\xFF"
                                   ",\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                                   "\x02\x02\x44\x01\x00;",
                                   35);

// Picture position (x, y) as a colour: red = x & 255, green = (x >> 8) | (y & 15) << 4,
// blue = y >> 4; positions up to 4095.
inline COLORREF PatternColor(int x, int y) {
    return RGB(static_cast<BYTE>(x), static_cast<BYTE>(((x >> 8) & 0x0F) | ((y & 0x0F) << 4)),
               static_cast<BYTE>(y >> 4));
}

// A picture position (x, y).
using Spot = std::pair<int, int>;

inline Spot PatternSpot(COLORREF c) {
    return Spot{GetRValue(c) | (GetGValue(c) & 0x0F) << 8, GetGValue(c) >> 4 | GetBValue(c) << 4};
}

// The picture position the view pane shows at (x, y).
inline Spot ShownAt(int x, int y) {
    return PatternSpot(testdrv::Pixel(Shell.ViewPane, x, y));
}

// Whether the layer still holds the object behind a handle.
inline bool Alive(HBITMAP bitmap) {
    return platform::gdi::Bitmaps().Get(platform::gdi::Raw(bitmap)) != nullptr;
}
inline bool Alive(HPALETTE palette) {
    return platform::gdi::Palettes().Get(platform::gdi::Raw(palette)) != nullptr;
}
inline std::size_t LiveIcons() {
    return platform::gdi::Icons().All().size();
}

// A surface header of the given size and depth, its other fields at their start values.
// A decode still running on the picture the program loaded is stopped first.
inline void SetHeader(int width, int height, int bits) {
    StopDecode();
    ResetSurfaceHeader();
    Surface.header.biWidth = width;
    Surface.header.biHeight = height;
    Surface.header.biBitCount = static_cast<WORD>(bits);
    Surface.rowPad = bits == 8 ? (-width & 3) : (width & 3);
}

inline std::size_t Stride(int width, int bits) {
    return static_cast<std::size_t>(width) * (bits / 8) + static_cast<std::size_t>(Surface.rowPad);
}

// Picture row r, 0 at the top.
inline std::uint8_t* Row(int r) {
    const BITMAPINFOHEADER& h = Surface.header;
    return Surface.bits +
           Stride(h.biWidth, h.biBitCount) * static_cast<std::size_t>(h.biHeight - 1 - r);
}

// A 24-bit surface holding the pattern.
inline void MakePatternSurface(int width, int height) {
    SetHeader(width, height, 24);
    NewSurface();
    ASSERT_NE(Surface.bits, nullptr);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = Row(y);
        for (int x = 0; x < width; ++x) {
            const COLORREF c = PatternColor(x, y);
            row[3 * x] = GetBValue(c);
            row[3 * x + 1] = GetGValue(c);
            row[3 * x + 2] = GetRValue(c);
        }
    }
}

// The view pane's client area made width x height while its scroll bar is hidden, or with
// the bar when withBar.
inline void SizeViewPane(int width, int height, bool withBar = false) {
    const int bar = withBar ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    MoveWindow(Shell.ViewPane, 2, 20, width + 2 + bar, height + 2, TRUE);
    testdrv::Pump();
}

// Repaints the pane from the surface for the current entry stored as kind, without a load.
inline void ShowSurface(int kind) {
    Table.storage[Table.CurrentIndex].Kind = kind;
    Browse.LoadPending = false;
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
    testdrv::Pump();
}

// The index of the entry named name, -1 when there is none.
inline int EntryNamed(const char* name) {
    for (int i = 0; i < Table.Count; ++i)
        if (std::strcmp(Table.storage[i].Name, name) == 0)
            return i;
    return -1;
}

} // namespace surface_test
