// The shell: opening documents with the desktop's associated application, and the icons of
// icon files and executables.
#pragma once

#include "platform/win_types.h"

// Failure results of ShellExecuteA; success is any value above 32.
#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_NOASSOC 31

// Operation "open" (or NULL): opens file (relative to directory when given, else to the current
// directory) with the desktop's opener, `xdg-open`, without waiting for it. parameters must be
// NULL or empty; owner and showCommand are left to the opener. Returns a value above 32 when
// the opener was started, SE_ERR_FNF for a missing file, SE_ERR_PNF for a path that does not
// resolve, SE_ERR_NOASSOC for another operation or when no opener can be started.
HINSTANCE ShellExecuteA(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                        LPCSTR directory, INT showCommand);

// Icon number index of file, brought to 32 x 32: for an executable or DLL its index-th icon group,
// counted in resource directory order; for an icon file its one icon (index 0). index (UINT)-1 asks
// for the number of icons instead, returned as the handle's value. (HICON)1 when the file is no
// executable, DLL or icon file, or holds no icons; null when there is no icon with that
// number or it cannot be decoded. The caller destroys the icon with DestroyIcon.
HICON ExtractIconA(HINSTANCE instance, LPCSTR file, UINT index);
