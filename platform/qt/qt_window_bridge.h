// How the Qt side of controls and menus reaches the Qt side of windows.
#pragma once

#include "platform/win_types.h"

class QMenuBar;
class QWidget;

namespace platform::qt {

// The widget that shows hwnd's client area; a control puts its Qt widget inside it, filling
// it. Null for an invalid handle. Interface thread only.
QWidget* ClientWidget(HWND hwnd);

// The window whose client widget is widget (or contains it), or null.
HWND WindowOfWidget(const QWidget* widget);

// Records that Qt gave the keyboard focus to a control's widget (a click on it), so that
// GetFocus answers hwnd and WM_SETFOCUS/WM_KILLFOCUS are sent as on the platform.
void NoteControlFocus(HWND hwnd);

// Implemented with the menus: builds the menu bar of a top-level window from menu. The
// window layer places it above the client area and takes its height from the client.
QMenuBar* CreateMenuBar(HWND owner, HMENU menu);

} // namespace platform::qt
