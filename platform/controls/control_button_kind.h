// Which kind of "BUTTON" a window is.
#pragma once

#include "platform/win_types.h"

namespace platform {

// Whether hwnd is a "BUTTON" control of the type (BS_PUSHBUTTON, BS_AUTORADIOBUTTON, ...).
bool IsButtonOfType(HWND hwnd, UINT type);

} // namespace platform
