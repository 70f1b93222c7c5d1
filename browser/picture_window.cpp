#include "browser/picture_window.h"

// Picture windows arrive with the display surface; until then the right button only selects.
void OpenPictureWindow(int) {}
