// Icons from icon files (.ico) and from the icon resources of executables and DLLs.
#pragma once

#include "platform/win_types.h"

// Icon number index of file, brought to 32 x 32: for an executable or DLL its index-th icon group,
// counted in resource directory order; for an icon file its one icon (index 0). index (UINT)-1 asks
// for the number of icons instead, returned as the handle's value. (HICON)1 when the file is no
// executable, DLL or icon file, or holds no icons; null when there is no icon with that
// number or it cannot be decoded. The caller destroys the icon with DestroyIcon.
HICON ExtractIconA(HINSTANCE instance, LPCSTR file, UINT index);
