/*
 * Flips Browse.ThumbMode, relabels the button and invalidates the view pane; leaving the grid also
 * sets LoadPending, so the next paint can load the picture.
 */
#include "browser/thumb_switch.h"

#include "decode/background_decode.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "state/thumb_button.h"

void ToggleThumbnails() {
    if (Browse.ThumbMode) {
        Browse.LoadPending = true;
        Browse.ThumbMode = false;
        SetWindowTextA(ThumbButton, "Thumbnails off");
    } else {
        StopDecode();
        Browse.ThumbMode = true;
        SetWindowTextA(ThumbButton, "Thumbnails on");
    }
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
}
