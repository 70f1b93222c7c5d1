// The view pane: the current picture, or the thumbnail grid.
#pragma once

#include "platform/win32.h"

LRESULT CALLBACK ViewWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
