#include "browser/picture_window.h"

// A stand-in that opens no window: the right button only selects.
void OpenPictureWindow(int) {}
