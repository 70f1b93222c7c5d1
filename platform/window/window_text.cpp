// The window text functions, which go through the window's procedure as on the platform.
#include "platform/messages/window_object.h"

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
    if (!IsWindow(hwnd))
        return FALSE;
    // A null text is sent as an empty string, so the window procedure receives a valid pointer.
    LPARAM arg = reinterpret_cast<LPARAM>(text ? text : "");
    return SendMessageA(hwnd, WM_SETTEXT, 0, arg) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
    if (!buffer || size <= 0)
        return 0;
    // Terminated up front, so the caller reads an empty string if the handle is invalid or the
    // procedure writes nothing.
    buffer[0] = '\0';
    if (!IsWindow(hwnd))
        return 0;
    return static_cast<int>(SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(size),
                                         reinterpret_cast<LPARAM>(buffer)));
}
