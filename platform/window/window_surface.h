// What the window layer offers GDI about a window's client pixels.
#pragma once

#include "platform/win_types.h"
#include "platform/window/pixel_store.h"

#include <memory>

namespace platform {

// The client-area store of hwnd, or null for an invalid handle. Safe from any thread.
std::shared_ptr<PixelStore> WindowStore(HWND hwnd);

// Schedules a present of rect (client coordinates) of hwnd's store to the screen. Coalesced;
// safe from any thread; a stale handle is ignored.
void StoreChanged(HWND hwnd, const RECT& rect);

} // namespace platform
