// What the menu items and the main window's controls do.
#pragma once

#include "platform/win32.h"

void RunMenuCommand(int command);

// A notification code from one of the main window's child controls.
void HandleControlNotification(HWND control, int code);
