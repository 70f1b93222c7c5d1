// Pictures in windows of their own.
#pragma once

void OpenPictureWindow(int index);
