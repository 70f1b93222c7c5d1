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

// Whether dialog is a dialog whose modal run has not ended.
bool IsRunningDialog(HWND dialog);

// Sends the dialog WM_COMMAND from its control id (BN_CLICKED, lParam the control or null).
void SendDialogCommand(HWND dialog, int id);

// The keys of dialog navigation pressed with the focus on hwnd, a running dialog or one of
// its controls: Enter gives the dialog the command of the focused push button, else of its
// default button; Escape IDCANCEL; Tab and Shift+Tab move the focus to the next or previous
// WS_TABSTOP control (into a group of radio buttons at its checked one); the arrow keys
// move it within the control's WS_GROUP group and click an automatic radio button they
// reach. False when hwnd lies in no running dialog or the key is none of these.
bool HandleDialogKey(HWND hwnd, WPARAM virtualKey);

// The WS_TABSTOP control after from (before it, backwards) in dialog, in a cycle; the first
// (or last) for a from that is none of them.
HWND NextTabStop(HWND dialog, HWND from, bool backwards);

} // namespace platform
