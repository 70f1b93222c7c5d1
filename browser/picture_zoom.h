// Zooming the view pane's picture with the wheel, and its return to the default size when
// another entry is shown.
#pragma once

#include "platform/win32.h"

// Zooms the current picture by the wheel's whole notches of wParam, keeping the picture
// point under the pointer (lParam, screen coordinates) where it is. A picture decoded reduced
// below its new size is loaded again at a size that serves it.
void ZoomPictureByWheel(WPARAM wParam, LPARAM lParam);

// The default size again unless the current entry is the one last zoomed; called before the
// view loads its picture.
void ForgetZoomOfOtherEntries();
