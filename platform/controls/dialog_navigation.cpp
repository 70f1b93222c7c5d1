// The keys of dialog navigation: Enter and Escape give the dialog a command; Tab moves the
// focus from tab stop to tab stop, the arrow keys within a WS_GROUP group.
#include "platform/controls/control_button_kind.h"
#include "platform/controls/control_groups.h"
#include "platform/controls/dialog_internal.h"
#include "platform/messages/window_object.h"
#include "platform/win_controls.h"

#include <algorithm>
#include <strings.h>

namespace platform {
namespace {

// Group boxes and static texts only show; hidden and disabled controls are passed over.
bool TakesFocus(HWND control) {
    auto w = LookupWindow(control);
    return w && w->visible && w->enabled && !IsButtonOfType(control, BS_GROUPBOX) &&
           strcasecmp(w->cls->name.c_str(), "STATIC") != 0;
}

bool IsTabStop(HWND control) {
    return TakesFocus(control) && (GetWindowLongPtrA(control, GWL_STYLE) & WS_TABSTOP);
}

// The first control after from (before it, going backwards) in the cyclic order of
// controls that passes test; from itself comes last. With from not among them, the first
// (or last) that passes.
template <typename Test>
HWND NextInCycle(const std::vector<HWND>& controls, HWND from, bool backwards, Test test) {
    const auto n = static_cast<std::ptrdiff_t>(controls.size());
    auto at = std::find(controls.begin(), controls.end(), from) - controls.begin();
    if (at == n)
        at = backwards ? 0 : n - 1;
    for (std::ptrdiff_t step = 1; step <= n; ++step) {
        std::ptrdiff_t i = ((backwards ? at - step : at + step) % n + n) % n;
        if (test(controls[static_cast<std::size_t>(i)]))
            return controls[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

// A group of radio buttons is entered at its checked button.
HWND CheckedInGroup(HWND radio) {
    for (HWND member : RadioGroupOf(radio))
        if (TakesFocus(member) && SendMessageA(member, BM_GETCHECK, 0, 0) == BST_CHECKED)
            return member;
    return radio;
}

void MoveByTab(HWND dialog, HWND focus, bool backwards) {
    if (HWND next = NextTabStop(dialog, focus, backwards))
        SetFocus(next);
}

// Reaching an automatic radio button with the arrows clicks it, as the platform does.
void MoveInGroup(HWND focus, bool backwards) {
    HWND next = NextInCycle(GroupOf(focus), focus, backwards, TakesFocus);
    if (!next || next == focus)
        return;
    SetFocus(next);
    if (IsButtonOfType(next, BS_AUTORADIOBUTTON))
        SendMessageA(next, BM_CLICK, 0, 0);
}

// Enter presses the focused push button, or else the default one.
void PressButton(HWND dialog, HWND focus) {
    if (IsButtonOfType(focus, BS_PUSHBUTTON) || IsButtonOfType(focus, BS_DEFPUSHBUTTON)) {
        SendDialogCommand(dialog, GetDlgCtrlID(focus));
        return;
    }
    auto w = LookupWindow(dialog);
    for (HWND child : w ? w->children : std::vector<HWND>{})
        if (IsButtonOfType(child, BS_DEFPUSHBUTTON)) {
            SendDialogCommand(dialog, GetDlgCtrlID(child));
            return;
        }
    SendDialogCommand(dialog, IDOK);
}

} // namespace

HWND NextTabStop(HWND dialog, HWND from, bool backwards) {
    auto w = LookupWindow(dialog);
    if (!w)
        return nullptr;
    HWND next = NextInCycle(w->children, from, backwards, IsTabStop);
    return next && IsButtonOfType(next, BS_AUTORADIOBUTTON) ? CheckedInGroup(next) : next;
}

bool HandleDialogKey(HWND hwnd, WPARAM virtualKey) {
    HWND dialog = TopLevelOf(hwnd);
    if (!IsRunningDialog(dialog))
        return false;
    HWND focus = hwnd == dialog ? nullptr : hwnd;
    switch (virtualKey) {
    case VK_RETURN:
        PressButton(dialog, focus);
        return true;
    case VK_ESCAPE:
        SendDialogCommand(dialog, IDCANCEL);
        return true;
    case VK_TAB:
        MoveByTab(dialog, focus, GetKeyState(VK_SHIFT) < 0);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (focus)
            MoveInGroup(focus, virtualKey == VK_LEFT || virtualKey == VK_UP);
        return true;
    default:
        return false;
    }
}

} // namespace platform
