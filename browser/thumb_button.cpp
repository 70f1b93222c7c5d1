/*
 * Defines the shared button handle, null until a window is assigned.
 */
#include "browser/thumb_button.h"

HWND ThumbButton = nullptr;
