// The button that switches the thumbnail grid, whose text names the mode in force; null while
// there is none.
#pragma once

#include "platform/win32.h"

extern HWND ThumbButton;
