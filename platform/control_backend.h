// The window procedures of the system controls, which the Qt side implements: each control
// keeps a Qt widget filling its client area (platform/qt/qt_button.cpp, qt_edit.cpp,
// qt_static.cpp, qt_scrollbar_control.cpp).
#pragma once

#include "platform/win_types.h"

namespace platform {

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ScrollBarControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace platform
