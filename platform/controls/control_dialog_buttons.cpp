// Check boxes and radio buttons of a dialog, reached by their identifiers.
#include "platform/messages/window_object.h"
#include "platform/win_controls.h"

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND button = GetDlgItem(dialog, id);
    if (!button)
        return FALSE;
    SendMessageA(button, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    return button ? static_cast<UINT>(SendMessageA(button, BM_GETCHECK, 0, 0)) : BST_UNCHECKED;
}

// Walks the dialog's children rather than the identifiers, however wide the range.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
    auto w = platform::LookupWindow(dialog);
    if (!w)
        return FALSE;
    const std::vector<HWND> children = w->children;
    for (HWND child : children) {
        int id = GetDlgCtrlID(child);
        if (id >= first && id <= last)
            SendMessageA(child, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}
