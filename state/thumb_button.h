// The drive bar's button that switches the thumbnail grid; null until the bar creates it.
#pragma once

#include "platform/win32.h"

extern HWND ThumbButton;
