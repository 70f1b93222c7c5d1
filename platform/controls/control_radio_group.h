// The automatic radio button groups of a window's children.
#pragma once

#include "platform/win_types.h"

#include <vector>

namespace platform {

// The automatic radio buttons in button's group, button included: the siblings from the
// nearest one at or before it with WS_GROUP (or the first child) up to the next one with
// WS_GROUP, in creation order. Interface thread.
std::vector<HWND> RadioGroupOf(HWND button);

} // namespace platform
