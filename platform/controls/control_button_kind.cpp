/*
 * Recognises a button by its class name, whatever the case, and its BS_TYPEMASK bits; an unknown
 * window matches no type.
 */
#include "platform/controls/control_button_kind.h"

#include "platform/messages/window_object.h"
#include "platform/win_controls.h"

#include <strings.h>

namespace platform {

bool IsButtonOfType(HWND hwnd, UINT type) {
    auto w = LookupWindow(hwnd);
    return w && strcasecmp(w->cls->name.c_str(), "BUTTON") == 0 && (w->style & BS_TYPEMASK) == type;
}

} // namespace platform
