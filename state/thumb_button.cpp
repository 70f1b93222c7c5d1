/*
 * Holds the thumbnail button's handle, null until a button is made.
 */
#include "state/thumb_button.h"

HWND ThumbButton = nullptr;
