// What GDI's text output and the dialog units ask of the Qt side (platform/qt/qt_text.cpp):
// text rendered to coverage masks to composite into surfaces, and text measured.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

struct FontDescription; // platform/gdi/gdi_bridge.h

// The rendered text: one coverage byte (0..255) per pixel, row-major, top-down. The cell is
// the advance width by the font's line height; the mask may reach left of and beyond it for
// glyphs that overhang, so originX places the cell's left edge inside the mask.
struct TextMask {
    int width = 0;
    int height = 0;
    int originX = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    std::vector<std::uint8_t> coverage;
};

// Renders utf8 in font; an empty text gives an empty mask with the cell height set.
TextMask RenderText(const FontDescription& font, std::string_view utf8);

// The largest pixel size at which font's line height (its text cell) fits in cellHeight.
int PixelSizeForCellHeight(const FontDescription& font, int cellHeight);

// The text cell's size without rendering.
void MeasureText(const FontDescription& font, std::string_view utf8, int* width, int* height);

} // namespace platform
