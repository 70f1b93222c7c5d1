// The main window: the top strip, the two panes, the menu commands, shutdown.
#pragma once

#include "platform/win32.h"

LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Places the view and list panes by the main window's client size.
void LayOutPanes();
