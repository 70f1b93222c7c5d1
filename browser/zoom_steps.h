// The wheel's zoom of the view pane's picture: its steps, and the pan that keeps the point
// under the pointer where it is.
#pragma once

#include <cstdint>

// The largest zoom: four screen pixels a picture pixel.
inline constexpr double kMaxZoom = 4.0;

// The scale notches steps away from current (positive: larger), through the fitted scale,
// fixed steps between it and the picture's own size, and on to kMaxZoom; never below the
// smaller of fitted and own size, never above kMaxZoom.
double ZoomStep(double current, double fitted, int notches);

// One axis of the pan offset that keeps the picture point under pointer (pane pixels) where it
// is when the picture grows from shownBefore pixels, at origin and offset before, to
// shownAfter pixels in a pane of pane pixels; within 0 .. shownAfter - pane.
std::int32_t ScrollKeepingPoint(std::int32_t pointer, std::int32_t originBefore,
                                std::int32_t scrollBefore, std::int32_t shownBefore,
                                std::int32_t shownAfter, std::int32_t pane);
