// The full-screen slideshow: the viewable (or only the marked) entries one after another,
// each centred on black for PauseLength seconds, in table or random order, once or in a
// loop. Any key ends it.
#pragma once

#include "platform/win32.h"

// Opens the show's window, which shows the first slide one tick later; with no slide at all,
// the "Nothing to display." box instead. Does nothing while a show runs.
void StartSlideshow();

// Ends a running show: the main window's destruction, before the table goes.
void EndSlideshow();

// The window procedure of SlideClass.
LRESULT CALLBACK SlideWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
