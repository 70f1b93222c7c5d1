/*
 * Flips the mode flag that the pane's paint reads; leaving the grid also marks a picture load
 * pending, which the next paint carries out.
 */
#include "browser/thumb_switch.h"

#include "decode/jpeg/background_decode.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "state/thumb_button.h"

void SetThumbMode(bool on) {
    if (on)
        StopDecode();
    else
        Browse.LoadPending = true;
    Browse.ThumbMode = on;
    SetWindowTextA(ThumbButton, on ? "Thumbnails on" : "Thumbnails off");
}

void ToggleThumbnails() {
    SetThumbMode(!Browse.ThumbMode);
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
}
