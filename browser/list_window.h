// The file list pane: one row per entry, selection by mouse, scrolling.
#pragma once

#include "platform/win32.h"

LRESULT CALLBACK ListWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
