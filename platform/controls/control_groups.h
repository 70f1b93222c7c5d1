// The WS_GROUP groups of a window's children: a control with WS_GROUP starts a group, which
// runs up to the next such control, in creation order; the first child starts one too.
#pragma once

#include "platform/win_types.h"

#include <vector>

namespace platform {

// The controls of control's group, control included, in creation order. Interface thread.
std::vector<HWND> GroupOf(HWND control);

// The automatic radio buttons of button's group, button included.
std::vector<HWND> RadioGroupOf(HWND button);

} // namespace platform
