#include "shell/control_notifications.h"

#include "browser/rename_box.h"
#include "browser/thumb_switch.h"
#include "catalog/drive_switch.h"
#include "shell/top_bar.h"
#include "slideshow/slideshow.h"
#include "state/shell_state.h"
#include "state/thumb_button.h"

// A click on a button leaves the keyboard focus with the main window, where the keys are
// read.
void HandleControlNotification(HWND control, int code) {
    if (control == Rename.RenameEdit && code == EN_MAXTEXT)
        CommitRename();
    if (code != BN_CLICKED)
        return;
    if (control == ThumbButton) {
        SetFocus(Shell.MainWindow);
        ToggleThumbnails();
    }
    if (control == DriveBar.SlideButton) {
        SetFocus(Shell.MainWindow);
        StartSlideshow();
    }
    if (const int drive = DriveOfButton(control); drive >= 0) {
        SetFocus(Shell.MainWindow);
        SwitchDrive(drive);
    }
}
