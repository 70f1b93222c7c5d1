// Scrolling the pixels of a device context.
#include "platform/gdi/gdi_copy.h"
#include "platform/gdi/gdi_surface.h"

#include <algorithm>

namespace {

// Rectangles that do not meet give an inverted result, such as left 20 and right 10, which Empty
// recognises; test it before using the sides.
RECT Intersect(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

bool Empty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

// Bounds of area minus moved (a rectangle inside it).
RECT Uncovered(const RECT& area, const RECT& moved) {
    if (Empty(moved))
        return area;
    if (moved.left == area.left && moved.right == area.right && moved.top == area.top &&
        moved.bottom == area.bottom)
        return RECT{0, 0, 0, 0};
    // Full-width move, so the rest is a strip above or below: area rows 0 to 100 with moved rows
    // 10 to 100 leave 0 to 10. Gaps on both sides give the whole height, as one rectangle must
    // cover both.
    if (moved.left == area.left && moved.right == area.right) {
        const LONG top = moved.top > area.top ? area.top : moved.bottom;
        const LONG bottom = moved.bottom < area.bottom ? area.bottom : moved.top;
        return RECT{area.left, top, area.right, bottom};
    }
    if (moved.top == area.top && moved.bottom == area.bottom) {
        const LONG left = moved.left > area.left ? area.left : moved.right;
        const LONG right = moved.right < area.right ? area.right : moved.left;
        return RECT{left, area.top, right, area.bottom};
    }
    // A diagonal move leaves an L shape, whose bounds are the whole area.
    return area;
}

} // namespace

BOOL ScrollDC(HDC hdc, int dx, int dy, const RECT* scroll, const RECT* clip, void* updateRegion,
              RECT* update) {
    using namespace platform::gdi;
    Target target;
    if (updateRegion || !TargetOf(hdc, &target))
        return FALSE;
    // Declared outside the locked block because the update rectangle and Changed use them after
    // it. If nothing is copied, moved stays empty and Uncovered reports all of area.
    RECT area{}, moved{};
    {
        TargetLock lock(target);
        const Surface s = target.Describe();
        const RECT source = scroll ? Intersect(*scroll, Bounds(s)) : Bounds(s);
        area = clip ? Intersect(source, *clip) : source;
        CopyBlock block{};
        // The destination is the source shifted by dx and dy, computed in 64 bits so that large
        // offsets cannot overflow, and limited to area.
        if (!Empty(area) && ClipCopy(source, source.left, source.top, area,
                                     static_cast<long long>(source.left) + dx,
                                     static_cast<long long>(source.top) + dy,
                                     static_cast<long long>(source.right) - source.left,
                                     static_cast<long long>(source.bottom) - source.top, &block)) {
            CopyPixels(s, s, block);
            moved = RECT{block.dx, block.dy, block.dx + block.width, block.dy + block.height};
        }
    }
    if (update)
        *update = Empty(area) ? RECT{0, 0, 0, 0} : Uncovered(area, moved);
    target.Changed(moved);
    return TRUE;
}
