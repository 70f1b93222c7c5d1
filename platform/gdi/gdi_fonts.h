// Font descriptions: the stock fonts and the face a CreateFontA request resolves to.
#pragma once

#include "platform/gdi/gdi_bridge.h"

#include <string>

namespace platform::gdi {

// DEFAULT_GUI_FONT: a sans face of 11 pixels (8 points at 96 dots per inch).
FontDescription GuiFontDescription();
// SYSTEM_FONT: a bold sans face with a 16-pixel cell (13-pixel characters).
FontDescription SystemFontDescription();

// The fontconfig family for a requested face name and pitch-and-family byte.
std::string ResolveFace(const std::string& face, unsigned pitchAndFamily);

} // namespace platform::gdi
