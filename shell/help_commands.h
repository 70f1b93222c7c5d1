// Opening the program's help files: "Contents..." in the Help menu, and "Catalog" in the
// About box. Both look for the file from the start-up directory and make the browsed
// directory current again afterwards.
#pragma once

#include "platform/win32.h"

inline constexpr const char* kHelpFile = "ruvimo95.hlp";
inline constexpr const char* kCatalogFile = "catalog.hlp";

// The help file at its context number 1 (menu command 40004).
void ShowHelpContents();
// The catalogue help file at its keyword "Catalog", over owner.
void ShowCatalog(HWND owner);
