// Our keyboard focus.
#pragma once

#include "platform/win_types.h"

namespace platform {

enum class FocusReport {
    Send, // from the program: WM_KILLFOCUS and WM_SETFOCUS are sent at once
    Post, // from the Qt side (activation, a click on a control): they are posted
};

// Moves our focus to hwnd (may be null) and reports it; returns the previous focus window.
HWND MoveFocus(HWND hwnd, FocusReport report);
HWND FocusWindow();
// Qt gave the keyboard focus to hwnd's widget (a click on a control); ignored while SetFocus
// itself moves the Qt focus.
void NoteFocusFromQt(HWND hwnd);

// Before hwnd and its descendants go away: the focus moves to the nearest surviving
// top-level window.
void FocusLeaving(HWND hwnd);

} // namespace platform
