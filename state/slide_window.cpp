/*
 * Holds the show's window handle, set on WM_CREATE, cleared on WM_DESTROY.
 */
#include "state/slide_window.h"

HWND SlideWindow = nullptr;
