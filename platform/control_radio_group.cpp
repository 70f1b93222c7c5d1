/*
 * Finds the automatic radio buttons that share a group with a given button by walking the parent's
 * child list back to the group's start, then forward to the next WS_GROUP sibling.
 */
#include "platform/control_radio_group.h"

#include "platform/win_controls.h"
#include "platform/window_object.h"

#include <algorithm>
#include <strings.h>

namespace platform {
namespace {

bool StartsGroup(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    return w && (w->style & WS_GROUP);
}

bool IsAutoRadioButton(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    return w && strcasecmp(w->cls->name.c_str(), "BUTTON") == 0 &&
           (w->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

} // namespace

std::vector<HWND> RadioGroupOf(HWND button) {
    auto w = LookupWindow(button);
    auto parent = w ? LookupWindow(w->parent) : nullptr;
    if (!parent)
        return {};
    const std::vector<HWND>& siblings = parent->children;
    auto self = std::find(siblings.begin(), siblings.end(), button);
    if (self == siblings.end())
        return {};
    // With no WS_GROUP sibling at or before the button, the walk stops at the first child.
    auto first = self;
    while (first != siblings.begin() && !StartsGroup(*first))
        --first;
    std::vector<HWND> group;
    // The starting control may carry WS_GROUP itself; without the it == first test the loop would
    // end there.
    for (auto it = first; it != siblings.end() && (it == first || !StartsGroup(*it)); ++it)
        if (IsAutoRadioButton(*it))
            group.push_back(*it);
    return group;
}

} // namespace platform
