// A device context's drawing target (a window's store or a memory DC's bitmap), locked and
// described as rows of pixels for the drawing code.
#pragma once

#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/palette_system.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

namespace platform::gdi {

struct Surface {
    std::uint8_t* top = nullptr; // the top row
    std::ptrdiff_t pitch = 0;    // bytes from a row to the one below it (negative bottom-up)
    int width = 0;
    int height = 0;
    int bitsPerPixel = 32;
    const RGBQUAD* colors = nullptr; // indexed formats
    int colorCount = 0;
    const bool* usable = nullptr; // entries colour matching may pick; null: all
    bool bitfields = false;       // 16 and 32 bits: masks below instead of the plain layout
    DWORD masks[3] = {0, 0, 0};   // red, green, blue
    int dpi = kLogicalDpi;        // device pixels of the drawing coordinates, per 96

    std::uint8_t* Row(int y) const { return top + static_cast<std::ptrdiff_t>(y) * pitch; }
};

struct Target {
    HWND window = nullptr;
    std::shared_ptr<PixelStore> store;
    std::shared_ptr<Bitmap> bitmap;
    std::shared_ptr<const SystemPaletteState> palette;
    bool devicePixels = false; // coordinates are the store's own pixels

    std::mutex& Mutex() const { return store ? store->lock : bitmap->lock; }
    // Call with Mutex() held; an inconsistent store describes as empty.
    Surface Describe() const;
    // Schedules a present of the changed part of a window target (clipped); call unlocked.
    void Changed(const RECT& rect) const;
};

// A bitmap as a surface; call with its lock held. palette serves palette-index bitmaps.
Surface DescribeBitmap(const Bitmap& bitmap, const SystemPaletteState* palette);

// The target of a DC; call with dc.lock held. False for a DC without one.
bool TargetOf(const Dc& dc, Target* out);
// TargetOf for a DC handle, taking its lock.
bool TargetOf(HDC hdc, Target* out);

// Holds the locks of one or two targets (the same one counted once), without deadlock.
class TargetLock {
  public:
    explicit TargetLock(const Target& a);
    TargetLock(const Target& a, const Target& b);

  private:
    std::unique_lock<std::mutex> first_;
    std::unique_lock<std::mutex> second_;
};

// r intersected with the surface bounds, computed without overflow; false when empty.
bool ClipToSurface(const Surface& s, long long left, long long top, long long right,
                   long long bottom, RECT* out);

} // namespace platform::gdi
