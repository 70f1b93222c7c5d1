// The wheel's turn in whole notches. Fine wheels and touch pads send fractions of a notch; the
// rest is kept for the next turn of the same window.
#pragma once

#include "platform/win32.h"

// Notches away from the user (positive) or towards (negative) that wParam of WM_MOUSEWHEEL
// completes with rest, the fraction the earlier turns left, which it updates.
int WheelNotches(int& rest, WPARAM wParam);
