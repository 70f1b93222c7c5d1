// Where the titles of a menu bar lie, found on the screen: the runs of dark text pixels
// across the bar, one per title.
#pragma once

#include "tests/e2e/screen_image.h"

#include <vector>

namespace e2e {

// The middle x of each title of the menu bar shown in bar, left to right.
std::vector<int> MenuTitleCentres(const Image& bar);

} // namespace e2e
