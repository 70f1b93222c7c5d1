// Update regions and the device contexts of windows.
#pragma once

#include "platform/messages/window_object.h"

namespace platform {

// Adds rect (client coordinates; null: the whole client area) to w's update region and
// queues WM_PAINT. Thread-safe.
void AddUpdate(Window& w, const RECT* rect, bool erase);

// Frees the window DCs w still holds (at its destruction).
void FreeWindowDCs(Window& w);

} // namespace platform
