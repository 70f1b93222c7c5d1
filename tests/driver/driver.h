// The in-process test driver: pumps the message loop until idle, sends input through the Qt
// side (so the mapping to messages is exercised), and reads pixels and titles back.
#pragma once

#include "platform/win32.h"

#include <functional>
#include <string>

namespace testdrv {

// Dispatches everything that is ready (posted messages, paints, due timers, Qt events)
// until nothing is left. Never blocks. A WM_QUIT met here is recorded (QuitCode).
void Pump();
// Pumps while ms milliseconds pass, so that timers come due.
void PumpFor(int ms);
// Pumps until done() holds or timeoutMs milliseconds have passed; whether it held. For work
// of other threads and processes (the directory watcher, a file copied in).
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 10000);
// Whether a WM_QUIT was met by Pump, and its code.
bool QuitSeen(int* code = nullptr);

// Mouse input at client coordinates of hwnd: to the widget there (a control's own widget
// or the client area).
void Click(HWND hwnd, int x, int y, bool right = false);
void DoubleClick(HWND hwnd, int x, int y);
// A left-button drag; keys may add MK_SHIFT, MK_CONTROL and MK_RBUTTON.
void Drag(HWND hwnd, POINT from, POINT to, unsigned keys = 0);

// A key press and release, delivered where Qt would deliver it in top's window.
void Key(HWND top, int vk, bool shift = false, bool ctrl = false);
// Types text into the widget that has the Qt focus ('\n' is Enter).
void TypeText(const char* text);

// A click on a part of hwnd's own vertical scroll bar: SB_LINEUP, SB_LINEDOWN, SB_PAGEUP
// (the trough above the thumb) or SB_PAGEDOWN (below it).
void ClickScrollBar(HWND hwnd, int part);
// Drags the thumb of hwnd's vertical scroll bar by dy pixels.
void DragScrollThumb(HWND hwnd, int dy);

// The window manager closes a top-level window, or resizes its client area.
void CloseByUser(HWND top);
void ResizeByUser(HWND top, int clientWidth, int clientHeight);

// The pixel at client coordinates of hwnd's store (8-bit stores through the system
// palette); CLR_INVALID outside.
COLORREF Pixel(HWND hwnd, int x, int y);
// The title of a top-level window as the window system shows it.
std::string Title(HWND top);

} // namespace testdrv
