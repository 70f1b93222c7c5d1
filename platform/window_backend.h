// What the window core asks of the Qt side (platform/qt/qt_window*.cpp, qt_event_wait*.cpp,
// qt_present*.cpp). Interface thread only, except where marked thread-safe.
#pragma once

#include "platform/win_types.h"

namespace platform {
struct Window; // platform/messages/window_object.h
}

namespace platform::backend {

// Creates the application object and the Qt side's helpers; the calling thread becomes the
// interface thread.
void Start();

// Handles the Qt events that are ready, without blocking.
void ProcessPending();
// Blocks in Qt's event processing until an event arrives, Wake is called, or timeoutMs
// passes (-1: no limit).
void WaitForEvents(int timeoutMs);
// Ends a WaitForEvents early. Thread-safe.
void Wake();

// Takes w's pending present rectangle and repaints that part of its widget. Thread-safe.
void SchedulePresent(HWND hwnd);
// On the interface thread, away from the loop for a while (a long command drawing as it
// goes): puts the scheduled presents on the screen now. Runs no other Qt event.
void KeepPresenting();

// Builds the widgets of a new window (hidden); false when it cannot.
bool Create(Window& w);
// Deletes the widgets of w (its descendants' widgets go with them).
void Destroy(Window& w);
// Places the widgets after a change of w's outer rectangle, frame or scroll bars.
void Layout(Window& w);
// Shows or hides w's widgets following w.visible and the command (SW_*).
void Show(Window& w, int command);
void SetTitle(Window& w);
// Enables or disables the widgets of a child window (and the controls inside it).
void SetEnabled(Window& w);
// Brings the scroll bar widget of w in line with w.bars[bar].
void SyncScrollBar(Window& w, int bar);
// Gives the Qt keyboard focus to w (activating its top-level window).
void Focus(Window& w);

// The density of the screen w shows on, in dots per logical inch: 96 at a scale factor of 1,
// 192 at 2.
int Dpi(const Window& w);

// Size of the primary screen.
void ScreenSize(int* width, int* height);

} // namespace platform::backend
