// The system controls ("BUTTON", "EDIT", "STATIC", "SCROLLBAR"), menus, message boxes and
// dialogs from templates.
//
// Messages of this header use 0x0100..0x03FF. A control reports to its parent with
// WM_COMMAND: the low word of wParam is the control's identifier, the high word the
// notification code, lParam the control's handle.
#pragma once

#include "platform/win_window.h"

// Button styles (the low 16 bits of the window style; one type per button).
#define BS_PUSHBUTTON 0x0000
#define BS_DEFPUSHBUTTON 0x0001
#define BS_AUTOCHECKBOX 0x0002
#define BS_AUTORADIOBUTTON 0x0003
#define BS_GROUPBOX 0x0004
#define BS_TYPEMASK 0x000F

// Button check states, messages and notifications.
#define BST_UNCHECKED 0
#define BST_CHECKED 1
#define BM_GETCHECK 0x0100
#define BM_SETCHECK 0x0101 // wParam BST_*
#define BM_CLICK 0x0102    // as a click by the user: checks as a click does, then BN_CLICKED
#define BN_CLICKED 0

// Edit styles. A box without ES_AUTOHSCROLL refuses text that would pass its right edge; an
// ES_MULTILINE box is one row that cannot scroll, so it refuses Enter as well. Each refusal
// sends EN_MAXTEXT.
#define ES_LEFT 0x0000
#define ES_MULTILINE 0x0001
#define ES_AUTOHSCROLL 0x0002
#define ES_READONLY 0x0004

// Edit messages and notifications. The modified flag is set when the user changes the text
// and cleared by WM_SETTEXT.
#define EM_GETMODIFY 0x0110
#define EM_SETMODIFY 0x0111 // wParam TRUE or FALSE
#define EN_MAXTEXT 0x0501

// Static styles. An SS_ICON control's window text names an icon resource ("#105" or a name)
// of the instance it is created with.
#define SS_LEFT 0x0000
#define SS_CENTER 0x0001
#define SS_ICON 0x0002
#define SS_TYPEMASK 0x000F

// Scroll bar control styles; SetScrollRange and the other scroll functions reach it with
// SB_CTL.
#define SBS_HORZ 0x0000

// Menus, loaded from the menu resources (menu_resource.h). A top-level window created with a
// menu shows it as its menu bar; a chosen item posts WM_COMMAND with the item's command in
// the low word of wParam, 0 in the high word and lParam 0.
HMENU LoadMenuA(HINSTANCE instance, LPCSTR name);

// Message box buttons, icons and modality. Every box is modal to the whole program.
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_YESNO 0x00000002u
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONSTOP 0x00000100u
#define MB_ICONERROR MB_ICONSTOP
#define MB_ICONHAND MB_ICONSTOP
#define MB_ICONQUESTION 0x00000200u
#define MB_ICONWARNING 0x00000300u
#define MB_ICONEXCLAMATION MB_ICONWARNING
#define MB_ICONINFORMATION 0x00000400u
#define MB_ICONMASK 0x00000F00u
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00010000u // also kept above other windows
#define MB_TASKMODAL 0x00020000u

// Answers of message boxes, and the command identifiers of dialogs' OK and Cancel.
#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

// Shows a modal box and returns the button chosen (IDOK, IDCANCEL, IDYES, IDNO), or 0 when
// owner is not a window or the quit message ended the box. Escape answers Cancel, or OK on a box
// with only OK; a Yes/No box cannot be closed without an answer. Callable from any thread: a
// worker's box is shown by the interface thread while the worker waits.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// Dialog buttons by identifier.
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks button check and unchecks the others from first to last.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);

// Dialogs from the dialog resources (dialog_resource.h), run modally: every other window takes
// no input meanwhile but keeps painting. A dialog procedure returns TRUE for a message it
// handled and FALSE to leave it to the dialog; for WM_INITDIALOG, TRUE lets the dialog put
// the focus on its first WS_TABSTOP control. Enter gives the dialog WM_COMMAND from its
// default button (or the focused push button), Escape and closing the window WM_COMMAND
// with IDCANCEL. Tab and Shift+Tab move the focus between WS_TABSTOP controls (into a
// group of radio buttons at its checked one), the arrow keys within a WS_GROUP group,
// checking the radio buttons they reach. A template without WS_SYSMENU gives a dialog
// without a close button.
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
#define WM_INITDIALOG 0x0120 // wParam the control to get the focus, lParam the caller's param
#define DS_CENTER 0x0001     // centred on the screen

// Returns what EndDialog was given, 0 when the quit message ended the dialog, or -1 when the
// template is unknown or the owner invalid.
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                        LPARAM param);
BOOL EndDialog(HWND dialog, INT_PTR result);
// The window text of a dialog's item; FALSE when there is no item with the identifier.
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
