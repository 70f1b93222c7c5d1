// Windows, window classes, the message queue and loop, timers, painting and scroll bars.
//
// Message numbers: window messages use 0x0001..0x00FF (this header); control, dialog and
// menu messages use 0x0100..0x03FF (win_controls.h); WM_USER and WM_APP start the program's
// own ranges. Window styles use the high 16 bits; the low 16 bits are the class's own styles
// (BS_*, ES_*, ...).
#pragma once

#include "platform/win_types.h"

using LONG_PTR = std::intptr_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

struct WNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground; // a brush, or a system colour (win_gdi.h COLOR_x) + 1
    LPCSTR lpszMenuName;  // a name or MAKEINTRESOURCEA(id)
    LPCSTR lpszClassName;
};

struct CREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase; // the background still needs erasing (WM_ERASEBKGND returned 0)
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};

struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize; // outer size
    POINT ptMaxTrackSize;
};

// Window messages.
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_NCDESTROY 0x0003
#define WM_MOVE 0x0004
#define WM_SIZE 0x0005
#define WM_SHOWWINDOW 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_GETMINMAXINFO 0x0009
#define WM_CLOSE 0x000A
#define WM_QUIT 0x000B
#define WM_PAINT 0x000C
#define WM_ERASEBKGND 0x000D
#define WM_SETTEXT 0x000E
#define WM_GETTEXT 0x000F
#define WM_GETTEXTLENGTH 0x0010
#define WM_SETFONT 0x0011
#define WM_QUERYNEWPALETTE 0x0012
#define WM_PALETTECHANGED 0x0013
#define WM_TIMER 0x0020
#define WM_COMMAND 0x0021
#define WM_HSCROLL 0x0022
#define WM_VSCROLL 0x0023
#define WM_KEYDOWN 0x0030
#define WM_KEYUP 0x0031
#define WM_CHAR 0x0032
#define WM_SYSKEYDOWN 0x0033
#define WM_SYSKEYUP 0x0034
#define WM_MOUSEMOVE 0x0040
#define WM_LBUTTONDOWN 0x0041
#define WM_LBUTTONUP 0x0042
#define WM_LBUTTONDBLCLK 0x0043
#define WM_RBUTTONDOWN 0x0044
#define WM_RBUTTONUP 0x0045
#define WM_RBUTTONDBLCLK 0x0046
// The wheel turned over a window's client area: wParam's high word the signed turn, in
// WHEEL_DELTA steps a notch (less for finer wheels and touch pads; positive away from the
// user), its low word the MK_ key state; lParam the pointer in screen coordinates. It goes to
// the window under the pointer.
#define WM_MOUSEWHEEL 0x0047
#define WHEEL_DELTA 120
// Sent by the scroll bar functions to a scroll bar control (SB_CTL): SBM_SETRANGE (wParam
// min, lParam max), SBM_SETPOS (wParam pos, lParam redraw; returns the previous position),
// SBM_GETPOS (returns the position), SBM_GETRANGE (wParam int* min, lParam int* max).
#define SBM_SETPOS 0x00E0
#define SBM_GETPOS 0x00E1
#define SBM_SETRANGE 0x00E2
#define SBM_GETRANGE 0x00E3
#define WM_USER 0x0400
#define WM_APP 0x8000

// WM_SIZE wParam.
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

// Virtual-key codes. Digits and letters are their ASCII codes ('0'..'9', 'A'..'Z').
#define VK_BACK 8
#define VK_TAB 9
#define VK_RETURN 13
#define VK_SHIFT 16
#define VK_CONTROL 17
#define VK_MENU 18
#define VK_PAUSE 19
#define VK_CAPITAL 20
#define VK_ESCAPE 27
#define VK_SPACE 32
#define VK_PRIOR 33
#define VK_NEXT 34
#define VK_END 35
#define VK_HOME 36
#define VK_LEFT 37
#define VK_UP 38
#define VK_RIGHT 39
#define VK_DOWN 40
#define VK_INSERT 45
#define VK_DELETE 46
#define VK_F1 112
#define VK_F2 113
#define VK_F3 114
#define VK_F4 115
#define VK_F5 116
#define VK_F6 117
#define VK_F7 118
#define VK_F8 119
#define VK_F9 120
#define VK_F10 121
#define VK_F11 122
#define VK_F12 123

// Mouse message key state (wParam).
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

// Window styles.
#define WS_OVERLAPPED 0x00000000u
#define WS_POPUP 0x80000000u
#define WS_CHILD 0x40000000u
#define WS_MINIMIZEBOX 0x20000000u
#define WS_VISIBLE 0x10000000u
#define WS_DISABLED 0x08000000u
#define WS_MAXIMIZEBOX 0x04000000u
#define WS_CLIPCHILDREN 0x02000000u
#define WS_MAXIMIZE 0x01000000u
#define WS_BORDER 0x00800000u
#define WS_CAPTION 0x00400000u
#define WS_VSCROLL 0x00200000u
#define WS_HSCROLL 0x00100000u
#define WS_SYSMENU 0x00080000u
#define WS_THICKFRAME 0x00040000u
#define WS_GROUP 0x00020000u
#define WS_TABSTOP 0x00010000u
#define WS_OVERLAPPEDWINDOW                                                                        \
    (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)

// Class styles.
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0004
#define CS_OWNDC 0x0008
#define CS_BYTEALIGNCLIENT 0x0010

#define CW_USEDEFAULT (static_cast<int>(0x80000000u))

// ShowWindow commands.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL SW_SHOWNORMAL
#define SW_SHOW 2
#define SW_SHOWDEFAULT 3
#define SW_SHOWMAXIMIZED 4
#define SW_MAXIMIZE SW_SHOWMAXIMIZED
#define SW_SHOWMINIMIZED 5
#define SW_MINIMIZE 6
#define SW_RESTORE 7

// Scroll bars: which bar, and the request codes of WM_VSCROLL / WM_HSCROLL (low word of
// wParam; SB_THUMBTRACK and SB_THUMBPOSITION carry the position in the high word).
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3
#define SB_LINEUP 0
#define SB_LINELEFT SB_LINEUP
#define SB_LINEDOWN 1
#define SB_LINERIGHT SB_LINEDOWN
#define SB_PAGEUP 2
#define SB_PAGELEFT SB_PAGEUP
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT SB_PAGEDOWN
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT SB_TOP
#define SB_BOTTOM 7
#define SB_RIGHT SB_BOTTOM
#define SB_ENDSCROLL 8

// System metrics.
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXFRAME 7
#define SM_CYFRAME 8
#define SM_CYMENU 9

#define IDC_ARROW MAKEINTRESOURCEA(1)

// Window data indices.
#define GWL_STYLE (-1)
#define GWL_EXSTYLE (-2)
#define GWLP_WNDPROC (-3)
#define GWLP_ID (-4)
#define GWLP_USERDATA (-5)

// PeekMessageA.
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

// Classes and windows.
ATOM RegisterClassA(const WNDCLASSA* wc);
// For a child window hMenu is its control identifier; for a top-level window its menu.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// The parent of a child window, the owner of a top-level one.
HWND GetParent(HWND hwnd);
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND hwnd);
// GWL_STYLE and GWL_EXSTYLE can be read, not set.
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);

// Geometry and state.
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL GetWindowRect(HWND hwnd, RECT* rect); // screen coordinates
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL ShowWindow(HWND hwnd, int command); // returns whether it was visible before
BOOL IsWindowVisible(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable); // returns whether it was disabled before
BOOL IsWindowEnabled(HWND hwnd);
BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
int GetWindowTextA(HWND hwnd, LPSTR buffer, int size);

// Keyboard focus.
HWND SetFocus(HWND hwnd); // returns the window that had the focus
HWND GetFocus();
// Whether a modifier key (VK_SHIFT, VK_CONTROL, VK_MENU) was held with the key message last
// taken from the queue: negative (the high bit set) when it was, else 0; 0 for other keys.
SHORT GetKeyState(int virtualKey);

// Messages.
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Timers. Only window timers (proc null) with a non-zero id are supported.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT milliseconds, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// Painting.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
HDC GetDC(HWND hwnd); // NULL: a DC of the screen, for its capabilities
int ReleaseDC(HWND hwnd, HDC hdc);

// Density. Window coordinates are logical pixels; on a screen scaled by the desktop a window's
// client area holds more device pixels, which text and drawing use. GetDpiForWindow: 96 at
// a scale factor of 1, 192 at 2. A device pixel DC draws in the client area's own pixels
// (for pictures shown one picture pixel per screen pixel); ReleaseDC frees it.
UINT GetDpiForWindow(HWND hwnd);
BOOL LogicalToPhysicalPointForPerMonitorDPI(HWND hwnd, POINT* point);
HDC GetDevicePixelDC(HWND hwnd);

// Scroll bars (SB_VERT / SB_HORZ of a window with WS_VSCROLL / WS_HSCROLL, or SB_CTL).
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw); // returns the previous position
int GetScrollPos(HWND hwnd, int bar);
BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos);
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);

int GetSystemMetrics(int index);
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
