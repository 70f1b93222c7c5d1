#include "decode/icons/icon_painting.h"

#include "decode/surface/surface_painting.h"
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

} // namespace

void PaintIcons(const char* path) {
    PaintEmptyPane();
    int x = 0;
    int y = 0;
    // Icons below the pane would be clipped away, so extraction stops there.
    for (UINT i = 0; y < View.PaneRect.bottom; ++i) {
        HICON icon = ExtractIconA(Shell.Instance, path, i);
        if (!IsIcon(icon))
            return;
        DrawIcon(ViewContext(), x, y, icon);
        DestroyIcon(icon);
        x += kIconCell;
        if (x + kIconCell > View.PaneRect.right) {
            x = 0;
            y += kIconCell;
        }
    }
}
