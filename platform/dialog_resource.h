// Dialog resources: the program declares its dialog templates as data and registers them
// under their resource numbers; DialogBoxParamA builds the dialog from them.
#pragma once

#include "platform/win_types.h"

#include <string>
#include <vector>

namespace platform {

// Positions and sizes are in dialog units: a quarter of the dialog font's average character
// width across, an eighth of its height down.
struct DialogItemTemplate {
    std::string className; // "BUTTON", "EDIT", "STATIC", "SCROLLBAR"
    std::string text;      // an SS_ICON item names its icon here ("#105")
    int id;                // -1 for none
    DWORD style;           // the class's styles and WS_GROUP, WS_TABSTOP, WS_BORDER, ...
    int x, y, cx, cy;
};

struct DialogTemplate {
    std::string caption;
    DWORD style;      // WS_CAPTION, WS_SYSMENU, DS_CENTER
    int x, y, cx, cy; // the client area
    std::string fontFace;
    int pointSize;
    std::vector<DialogItemTemplate> items; // in tab order
};

// Makes dialog the resource DialogBoxParamA answers for id (of any instance); a later
// registration of the same id replaces it.
void RegisterDialogResource(int id, DialogTemplate dialog);

} // namespace platform
