/*
 * Finds a control's group in its parent's child list, scanning back to the group's start and then
 * on to the next one. The radio version filters that result.
 */
#include "platform/controls/control_groups.h"

#include "platform/controls/control_button_kind.h"
#include "platform/messages/window_object.h"
#include "platform/win_controls.h"

#include <algorithm>

namespace platform {
namespace {

bool StartsGroup(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    return w && (w->style & WS_GROUP);
}

} // namespace

std::vector<HWND> GroupOf(HWND control) {
    auto w = LookupWindow(control);
    auto parent = w ? LookupWindow(w->parent) : nullptr;
    if (!parent)
        return {};
    const std::vector<HWND>& siblings = parent->children;
    auto self = std::find(siblings.begin(), siblings.end(), control);
    if (self == siblings.end())
        return {};
    auto first = self;
    while (first != siblings.begin() && !StartsGroup(*first))
        --first;
    std::vector<HWND> group;
    // The start is exempt from the test, or a group whose first control has WS_GROUP would come
    // out empty. With A and C starting groups among A, B, C, asking for B gives A and B.
    for (auto it = first; it != siblings.end() && (it == first || !StartsGroup(*it)); ++it)
        group.push_back(*it);
    return group;
}

std::vector<HWND> RadioGroupOf(HWND button) {
    std::vector<HWND> radios;
    for (HWND member : GroupOf(button))
        if (IsButtonOfType(member, BS_AUTORADIOBUTTON))
            radios.push_back(member);
    return radios;
}

} // namespace platform
