// The system window classes ("BUTTON", "EDIT", "STATIC", "SCROLLBAR"), registered by the
// controls (platform/controls/system_classes.cpp) and looked up by CreateWindowExA like any
// other class.
#pragma once

namespace platform {

// Registers the system classes once; the window layer calls it before its first class
// lookup.
void RegisterSystemClasses();

} // namespace platform
