// What MessageBoxA asks of the Qt side.
#pragma once

#include "platform/win_types.h"

#include <string>

namespace platform {

// Shows the box over owner (may be null) and runs a modal loop until it is answered; returns
// IDOK, IDCANCEL, IDYES or IDNO, or 0 when the loop ended without an answer (WM_QUIT).
// Interface thread.
int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type);

} // namespace platform
