// A window class's background: the brush WM_ERASEBKGND fills with, and its colour for new
// store pixels.
#pragma once

#include "platform/messages/window_object.h"

#include <cstdint>

namespace platform {

// The class brush; a system colour given as COLOR_x + 1 becomes the matching stock brush.
// Null when the class has no background.
HBRUSH ClassBrush(const WindowClass& cls);

// The store pixel value of the class background (white without one): 0x00RRGGBB for a
// 32-bit store, the nearest system palette index for an 8-bit one.
std::uint32_t BackgroundPixel(const WindowClass& cls, int bitsPerPixel);

} // namespace platform
