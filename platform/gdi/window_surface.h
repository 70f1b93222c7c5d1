// What GDI asks of the window layer about a window's client pixels; the window layer defines
// it (platform/window/window_surface.cpp).
#pragma once

#include "platform/gdi/pixel_store.h"
#include "platform/win_types.h"

#include <memory>

namespace platform {

// The client-area store of hwnd, or null for an invalid handle. Safe from any thread.
std::shared_ptr<PixelStore> WindowStore(HWND hwnd);

// Schedules a present of rect (client coordinates) of hwnd's store to the screen. Coalesced;
// safe from any thread; a stale handle is ignored.
void StoreChanged(HWND hwnd, const RECT& rect);

} // namespace platform
