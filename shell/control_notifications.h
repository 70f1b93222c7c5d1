// What the main window does when one of its child controls reports: the rename box and the
// buttons of the drive bar.
#pragma once

#include "platform/win32.h"

void HandleControlNotification(HWND control, int code);
