/*
 * Stateless arithmetic for zooming: one part picks the next scale for each notch, the other finds
 * the scroll offset that goes with the new size, one axis at a time.
 */
#include "browser/zoom_steps.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The fixed steps; the halvings below 1 match the JPEG library's scales.
constexpr double kSteps[] = {0.125, 0.25, 0.5, 1.0, 1.5, 2.0, 3.0, kMaxZoom};
// Scales this close are one.
constexpr double kSame = 1e-6;

// Takes the nearest candidate above current. With fitted 0.3, a picture at 0.3 goes to 0.5; at
// kMaxZoom it stays there.
double OneStepUp(double current, double fitted) {
    double next = kMaxZoom;
    if (fitted > current + kSame)
        next = std::min(next, fitted);
    for (double step : kSteps)
        if (step > current + kSame && step > fitted - kSame)
            next = std::min(next, step);
    return next;
}

// With fitted 0.3, 0.5 goes to 0.3, because the step 0.25 lies below the lowest scale allowed.
double OneStepDown(double current, double fitted) {
    const double lowest = std::min(fitted, 1.0);
    double next = lowest;
    for (double step : kSteps)
        if (step < current - kSame && step > lowest)
            next = std::max(next, step);
    return next;
}

} // namespace

double ZoomStep(double current, double fitted, int notches) {
    for (; notches > 0; --notches)
        current = OneStepUp(current, fitted);
    for (; notches < 0; ++notches)
        current = OneStepDown(current, fitted);
    return current;
}

std::int32_t ScrollKeepingPoint(std::int32_t pointer, std::int32_t originBefore,
                                std::int32_t scrollBefore, std::int32_t shownBefore,
                                std::int32_t shownAfter, std::int32_t pane) {
    const std::int32_t maxScroll = std::max(shownAfter - pane, 0);
    // Also keeps the division below from a zero size; a picture that fits the pane has nothing to
    // scroll.
    if (shownBefore <= 0 || maxScroll == 0)
        return 0;
    // The point as a fraction of the picture. Pointer 100, origin 50, scroll 0 and 200 pixels
    // shown give 0.25; at 800 pixels that point lies at 200, so the scroll becomes 100.
    const double at = static_cast<double>(pointer - originBefore + scrollBefore) / shownBefore;
    // A larger picture starts at the pane's edge, where the pointer's offset counts from.
    const double scroll = at * shownAfter - pointer;
    return std::clamp(static_cast<std::int32_t>(std::lround(scroll)), 0, maxScroll);
}
