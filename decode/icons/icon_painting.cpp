#include "decode/icons/icon_painting.h"

#include "decode/load_failure.h"
#include "decode/surface/surface_painting.h"
#include "platform/win_files.h"
#include "platform/win_shell.h"
#include "state/shell_state.h"
#include "state/view_drawing.h"
#include "state/view_state.h"

namespace {

constexpr int kIconCell = 40;

// ExtractIconA's answers that are no icon: no icon with that number, or none in the file.
bool IsIcon(HICON icon) {
    return icon != nullptr && icon != reinterpret_cast<HICON>(1);
}

// What a file of this kind that holds no icon is: a program without them, or a file that starts
// as icon files do (0, 0, 1, 0), as a colour-mapped Targa file without an identifier or a map
// type can.
void NoteNoIcons(const char* path) {
    char start[2] = {};
    const HFILE file = _lopen(path, OF_READ);
    if (file != HFILE_ERROR) {
        _lread(file, start, sizeof start);
        _lclose(file);
    }
    const bool program = start[0] == 'M' && start[1] == 'Z';
    NoteLoadFailure(program ? "a program file without icons"
                            : "an icon file without icons, or a colour-mapped Targa file, which "
                              "this program does not read");
}

} // namespace

void PaintIcons(const char* path) {
    PaintEmptyPane();
    int x = 0;
    int y = 0;
    // Icons below the pane would be clipped away, so extraction stops there.
    for (UINT i = 0; y < View.PaneRect.bottom; ++i) {
        HICON icon = ExtractIconA(Shell.Instance, path, i);
        if (!IsIcon(icon)) {
            if (i == 0)
                NoteNoIcons(path);
            return;
        }
        DrawIcon(ViewContext(), x, y, icon);
        DestroyIcon(icon);
        x += kIconCell;
        if (x + kIconCell > View.PaneRect.right) {
            x = 0;
            y += kIconCell;
        }
    }
}
