// Scrolling the pixels of a device context.
#include "platform/gdi/gdi_copy.h"
#include "platform/gdi/gdi_density.h"
#include "platform/gdi/gdi_surface.h"

#include <algorithm>

namespace {

// Rectangles that do not meet give an inverted result, left past right or top past bottom, which
// Empty recognises.
RECT Intersect(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

bool Empty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

// Bounds of area minus moved (a rectangle inside it).
RECT Uncovered(const RECT& area, const RECT& moved) {
    // Nothing moved, for instance because the distance exceeds the area, so all of it needs
    // repainting.
    if (Empty(moved))
        return area;
    if (moved.left == area.left && moved.right == area.right && moved.top == area.top &&
        moved.bottom == area.bottom)
        return RECT{0, 0, 0, 0};
    if (moved.left == area.left && moved.right == area.right) {
        // For an area from 0 to 100, scrolling down by 10 moves pixels to 10..100 and gives 0..10;
        // scrolling up by 10 moves them to 0..90 and gives 90..100. With a gap at both ends the
        // result spans the full height.
        const LONG top = moved.top > area.top ? area.top : moved.bottom;
        const LONG bottom = moved.bottom < area.bottom ? area.bottom : moved.top;
        return RECT{area.left, top, area.right, bottom};
    }
    if (moved.top == area.top && moved.bottom == area.bottom) {
        const LONG left = moved.left > area.left ? area.left : moved.right;
        const LONG right = moved.right < area.right ? area.right : moved.left;
        return RECT{left, area.top, right, area.bottom};
    }
    // A diagonal move leaves an L-shaped gap, whose bounding box is the whole area.
    return area;
}

// Far beyond any surface, and within LONG's range at any density.
constexpr long long kFarEdge = 1LL << 30;

LONG Edge(long long v) {
    return static_cast<LONG>(std::clamp(v, -kFarEdge, kFarEdge));
}

RECT ToDeviceRect(const RECT& r, int dpi) {
    const platform::gdi::Area a = platform::gdi::DeviceArea(dpi, r.left, r.top, r.right, r.bottom);
    return RECT{Edge(a.left), Edge(a.top), Edge(a.right), Edge(a.bottom)};
}

} // namespace

// On a dense surface the pixels move by the device distance of (dx, dy); the uncovered part
// is returned in logical pixels, covering what it touches.
BOOL ScrollDC(HDC hdc, int dx, int dy, const RECT* scroll, const RECT* clip, void* updateRegion,
              RECT* update) {
    using namespace platform::gdi;
    Target target;
    // The uncovered part is reported only as a rectangle through update, so a request for a region
    // fails before any pixel moves.
    if (updateRegion || !TargetOf(hdc, &target))
        return FALSE;
    RECT area{}, moved{};
    int dpi = platform::kLogicalDpi;
    {
        TargetLock lock(target);
        const Surface s = target.Describe();
        dpi = s.dpi;
        const RECT source = scroll ? Intersect(ToDeviceRect(*scroll, dpi), Bounds(s)) : Bounds(s);
        // clip limits only where pixels land: source stays unclipped, so pixels from outside clip
        // can still move into it.
        area = clip ? Intersect(source, ToDeviceRect(*clip, dpi)) : source;
        CopyBlock block{};
        if (!Empty(area) &&
            ClipCopy(source, source.left, source.top, area, source.left + ToDevice(dx, dpi),
                     source.top + ToDevice(dy, dpi),
                     static_cast<long long>(source.right) - source.left,
                     static_cast<long long>(source.bottom) - source.top, &block)) {
            // Both ends are the same surface and may overlap, so this relies on CopyPixels coping
            // with overlapping blocks.
            CopyPixels(s, s, block);
            moved = RECT{block.dx, block.dy, block.dx + block.width, block.dy + block.height};
        }
    }
    if (update)
        *update = Empty(area) ? RECT{0, 0, 0, 0} : LogicalCover(Uncovered(area, moved), dpi);
    // The lock is released by now, as Changed requires. Only the moved pixels are announced; the
    // caller learns of the uncovered ones through update.
    target.Changed(moved);
    return TRUE;
}
