// Copying blocks of pixels between surfaces of any formats, with fast paths for the copies
// the program makes per decoded row.
#pragma once

#include "platform/gdi/gdi_surface.h"

namespace platform::gdi {

struct CopyBlock {
    int sx, sy; // source position
    int dx, dy; // destination position
    int width, height;
};

// Clips a copy of width x height from (sx, sy) to (dx, dy) so that the source lies in
// srcBounds and the destination in dstBounds; computed in 64 bits, false when nothing is left.
bool ClipCopy(const RECT& srcBounds, long long sx, long long sy, const RECT& dstBounds,
              long long dx, long long dy, long long width, long long height, CopyBlock* out);

// The whole of a surface as a rectangle.
inline RECT Bounds(const Surface& s) {
    return RECT{0, 0, s.width, s.height};
}

// Copies width x height pixels from src at (sx, sy) to dst at (dx, dy). Both blocks must lie
// inside their surfaces (callers clip). src and dst may be the same surface, overlapping.
void CopyPixels(const Surface& src, int sx, int sy, const Surface& dst, int dx, int dy, int width,
                int height);
inline void CopyPixels(const Surface& src, const Surface& dst, const CopyBlock& b) {
    CopyPixels(src, b.sx, b.sy, dst, b.dx, b.dy, b.width, b.height);
}

} // namespace platform::gdi
