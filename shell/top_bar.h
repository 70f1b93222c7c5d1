// The bar along the top of the main window: a push button per drive that existed when it was
// built, then the thumbnail switch (ThumbButton) and the slideshow button.
#pragma once

#include "platform/win32.h"

inline constexpr int kDriveLetters = 26;

struct DriveBarState {
    HWND DriveButtons[kDriveLetters] = {}; // by drive letter, a to z; null for no button
    HWND SlideButton = nullptr;
};

extern DriveBarState DriveBar;

void BuildDriveBar();

// The drive letter index of one of the drive buttons; -1 for any other window.
int DriveOfButton(HWND button);
