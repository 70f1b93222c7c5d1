// The help viewer: help files of the layer's own format (a text file of HTML topics, each
// with a context number, a name and keywords; help/README.md in the source tree describes
// it), shown in a help window of the layer.
#pragma once

#include "platform/win_types.h"

#define HELP_CONTEXT 0x0001 // data: the context number of the topic
#define HELP_KEY 0x0101     // data: the keyword (a const char*), matched ignoring case

// Shows the topic of the help file that command and data name in the help window, which
// stays open beside the program's windows. A bare file name is looked for in the current
// directory, then beside the executable, then in the installed help folder; a path is
// looked for only where it points. A file that cannot be found or read, is no help file,
// or has no such topic is reported in a message box over owner, saying which file was
// looked for where. Returns TRUE when a topic is shown.
BOOL WinHelpA(HWND owner, LPCSTR file, UINT command, ULONG_PTR data);
