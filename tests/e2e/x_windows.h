// What the X server knows about the program's windows.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Xlib's own types, named without its header: its macros (None, Bool, Status...) would
// break the test framework's headers.
struct _XDisplay;

namespace e2e {

using XDisplay = _XDisplay;
using XWindow = unsigned long; // an XID

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The mapped top-level windows whose _NET_WM_PID is pid (any, for 0), bottom of the stack
// first.
std::vector<XWindow> MappedTopLevels(XDisplay* x, pid_t pid);
// The window's _NET_WM_PID; 0 when it has none.
pid_t WindowProcess(XDisplay* x, XWindow w);
// The window's rectangle in root coordinates.
Rect RootRectangle(XDisplay* x, XWindow w);
// The window's title (_NET_WM_NAME, else WM_NAME), as a window manager would show it.
std::string WindowTitle(XDisplay* x, XWindow w);
// Sets the server's resource database (the root window's RESOURCE_MANAGER, as xrdb sets it),
// which programs read as they connect.
void SetResources(XDisplay* x, const std::string& resources);
// Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
void RequestClose(XDisplay* x, XWindow w);

} // namespace e2e
