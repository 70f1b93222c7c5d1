// What the dialog code shares with the controls and the class registry.
#pragma once

#include "platform/dialog_resource.h"

#include <memory>

namespace platform {

inline constexpr const char* kDialogClassName = "DIALOG";

// The dialog registered under name (a MAKEINTRESOURCEA number), or null.
std::shared_ptr<const DialogTemplate> FindDialogResource(LPCSTR name);

// The window procedure of the dialog class.
LRESULT DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Enter and Escape pressed in a control of a dialog: the dialog gets the command of its
// default button or IDCANCEL, as the platform's dialog navigation gives it. False when
// control lies in no dialog or the key is neither.
bool ForwardDialogKey(HWND control, WPARAM virtualKey);

} // namespace platform
