/*
 * Division truncates towards zero, so rest keeps its sign: -150 gives -1 notch and leaves -30.
 */
#include "browser/wheel_notches.h"

int WheelNotches(int& rest, WPARAM wParam) {
    rest += GET_WHEEL_DELTA_WPARAM(wParam);
    const int notches = rest / WHEEL_DELTA;
    rest -= notches * WHEEL_DELTA;
    return notches;
}
