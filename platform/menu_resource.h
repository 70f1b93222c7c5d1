// Menu resources: the program declares its menus as data and registers them under their
// resource numbers before a window asks for them (LoadMenuA, a class's menu).
#pragma once

#include "platform/win_types.h"

#include <string>
#include <vector>

namespace platform {

struct MenuItemTemplate {
    std::string text; // "&" marks the mnemonic
    UINT command;
};

struct MenuPopupTemplate {
    std::string text;
    std::vector<MenuItemTemplate> items;
    bool atRightEnd = false; // shown at the right end of the menu bar
};

using MenuTemplate = std::vector<MenuPopupTemplate>;

// Makes menu the resource LoadMenuA answers for id (of any instance); a later registration
// of the same id replaces it.
void RegisterMenuResource(int id, MenuTemplate menu);

} // namespace platform
