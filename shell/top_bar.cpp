/*
 * Lays a row of push buttons from the left edge of the main window and finds the drive that
 * belongs to a button. The buttons carry no ids of their own, so a click is recognised by
 * comparing window handles with those stored here.
 */
#include "shell/top_bar.h"

#include "state/shell_state.h"
#include "state/thumb_button.h"

DriveBarState DriveBar;

namespace {

// Top and height end at 19, inside the main window's strip of 20.
constexpr int kButtonTop = 1;
constexpr int kButtonHeight = 18;
constexpr int kDriveWidth = 20;
constexpr int kThumbWidth = 80;
constexpr int kSlideWidth = 60;

HWND NewButton(const char* text, int left, int width) {
    HWND button =
        CreateWindowExA(0, "BUTTON", text, WS_CHILD | BS_PUSHBUTTON, left, kButtonTop, width,
                        kButtonHeight, Shell.MainWindow, nullptr, Shell.Instance, nullptr);
    ShowWindow(button, SW_SHOW);
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 TRUE);
    return button;
}

} // namespace

void BuildDriveBar() {
    const DWORD drives = GetLogicalDrives();
    int left = 0;
    for (int i = 0; i < kDriveLetters; ++i) {
        DriveBar.DriveButtons[i] = nullptr;
        // Bit i stands for the letter i places after a, so bit 2 is c. An absent drive takes no
        // room: with three drives the thumbnail button starts at 60 and the slideshow button at
        // 140.
        if (!(drives & (1u << i)))
            continue;
        const char text[] = {static_cast<char>('a' + i), ':', '\0'};
        DriveBar.DriveButtons[i] = NewButton(text, left, kDriveWidth);
        left += kDriveWidth;
    }
    ThumbButton = NewButton("Thumbnails off", left, kThumbWidth);
    DriveBar.SlideButton = NewButton("Slideshow", left + kThumbWidth, kSlideWidth);
}

int DriveOfButton(HWND button) {
    // Absent drives hold null, so without the test of button a null handle would match the first
    // of them.
    for (int i = 0; i < kDriveLetters; ++i)
        if (button && DriveBar.DriveButtons[i] == button)
            return i;
    return -1;
}
