// What GDI offers the window layer and the Qt side.
#pragma once

#include "platform/gdi/pixel_store.h"
#include "platform/win_types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A device context drawing into hwnd's client store (for a null hwnd the screen's, which
// describes the display but has no pixels), in logical pixels or in the store's own device
// pixels; FreeWindowDC releases it.
HDC NewWindowDC(HWND hwnd, bool devicePixels = false);
void FreeWindowDC(HDC hdc);

struct FontDescription {
    std::string face; // fontconfig family name
    int pixelHeight = 0;
    int weight = 400;
    bool italic = false;
};
bool DescribeFont(HFONT font, FontDescription* out);

// An icon's pixels as 0xAARRGGBB, row-major top-down.
bool IconImage(HICON icon, int* width, int* height, std::vector<std::uint32_t>* argb);

// 32 by default, 8 when RUVIMO_DISPLAY_BITS=8.
int DisplayBits();

// The current system palette as 0x00RRGGBB, for presenting 8-bit stores.
void SystemPaletteColors(std::uint32_t out[256]);

} // namespace platform
