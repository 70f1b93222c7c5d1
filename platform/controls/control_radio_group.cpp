/*
 * Collects the automatic radio buttons around a button in one pass over the parent's children,
 * from the group's start to the next WS_GROUP sibling.
 */
#include "platform/controls/control_radio_group.h"

#include "platform/controls/control_button_kind.h"
#include "platform/win_controls.h"
#include "platform/window/window_object.h"

#include <algorithm>

namespace platform {
namespace {

bool StartsGroup(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    return w && (w->style & WS_GROUP);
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
    auto first = self;
    while (first != siblings.begin() && !StartsGroup(*first))
        --first;
    std::vector<HWND> group;
    // Other controls inside the group are skipped but do not end it; a later WS_GROUP control or
    // the end of the list does.
    for (auto it = first; it != siblings.end() && (it == first || !StartsGroup(*it)); ++it)
        if (IsButtonOfType(*it, BS_AUTORADIOBUTTON))
            group.push_back(*it);
    return group;
}

} // namespace platform
