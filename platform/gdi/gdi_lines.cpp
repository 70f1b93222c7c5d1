// One-pixel lines with the selected pen.
#include "platform/gdi/gdi_density.h"
#include "platform/gdi/gdi_pixels.h"
#include "platform/gdi/gdi_surface.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace platform::gdi;

// End points differ by up to 2^32, so the rounding products need more than 64 bits.
__extension__ typedef __int128 Wide;

struct LineJob {
    long long x0, y0, x1, y1;
    bool visible = false; // a pen that draws
    COLORREF color = 0;
};

// Reads the pen and moves the current position to (x, y).
bool StartLine(HDC hdc, int x, int y, LineJob* job) {
    auto dc = FindDc(hdc);
    if (!dc)
        return false;
    std::lock_guard<std::mutex> guard(dc->lock);
    job->x0 = dc->position.x;
    job->y0 = dc->position.y;
    job->x1 = x;
    job->y1 = y;
    if (dc->pen.object && dc->pen.object->style != PS_NULL) {
        job->visible = true;
        job->color = dc->pen.object->color;
    }
    dc->position = POINT{x, y};
    return true;
}

// Paints the device pixels of the logical pixel (x, y), a pen's width on a dense surface, and
// adds them to bounds.
void Plot(const Surface& s, RowWriter& writer, long long x, long long y, std::uint32_t rgb,
          RECT* bounds) {
    RECT pixel{};
    if (!ClipArea(s, DeviceArea(s.dpi, x, y, x + 1, y + 1), &pixel))
        return;
    for (int row = pixel.top; row < pixel.bottom; ++row)
        writer.Fill(pixel.left, row, pixel.right - pixel.left, rgb);
    if (bounds->left >= bounds->right) {
        *bounds = pixel;
        return;
    }
    *bounds = RECT{std::min(bounds->left, pixel.left), std::min(bounds->top, pixel.top),
                   std::max(bounds->right, pixel.right), std::max(bounds->bottom, pixel.bottom)};
}

// Walks the major axis only where it lies inside the surface, so that the work is bounded by
// the surface size whatever the end points. Each step's minor coordinate is rounded from the
// exact line, which gives the pixels of the classic integer algorithm.
RECT DrawLine(const Surface& s, const LineJob& job) {
    const long long dx = job.x1 - job.x0;
    const long long dy = job.y1 - job.y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    const long long major0 = xMajor ? job.x0 : job.y0;
    const long long minor0 = xMajor ? job.y0 : job.x0;
    const long long majorDir = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const long long minorDelta = xMajor ? dy : dx;
    const long long majorLimit = xMajor ? LogicalWidth(s) : LogicalHeight(s);
    const long long minorLimit = xMajor ? LogicalHeight(s) : LogicalWidth(s);
    // Steps t with major0 + majorDir * t in [0, majorLimit), t in [0, steps).
    long long tLow = majorDir > 0 ? -major0 : major0 - (majorLimit - 1);
    long long tHigh = majorDir > 0 ? majorLimit - major0 : major0 + 1;
    tLow = std::max(tLow, 0LL);
    tHigh = std::min(tHigh, steps);
    RowWriter writer(s);
    const std::uint32_t rgb = ColorToRgb(job.color);
    RECT bounds{0, 0, 0, 0};
    for (long long t = tLow; t < tHigh; ++t) {
        const Wide numerator = Wide{2} * t * std::llabs(minorDelta) + steps;
        const auto offset = static_cast<long long>(numerator / (Wide{2} * steps));
        const long long minor = minor0 + (minorDelta < 0 ? -offset : offset);
        if (minor < 0 || minor >= minorLimit)
            continue;
        const long long major = major0 + majorDir * t;
        Plot(s, writer, xMajor ? major : minor, xMajor ? minor : major, rgb, &bounds);
    }
    return bounds;
}

} // namespace

// Draws from the current position to (x, y), the end point excluded, and moves there.
BOOL LineTo(HDC hdc, int x, int y) {
    LineJob job;
    Target target;
    if (!StartLine(hdc, x, y, &job) || !TargetOf(hdc, &target))
        return FALSE;
    if (!job.visible)
        return TRUE;
    RECT changed{};
    {
        TargetLock lock(target);
        changed = DrawLine(target.Describe(), job);
    }
    target.Changed(changed);
    return TRUE;
}
