// The font both panes write in: 14 pixels high, a proportional sans face.
#pragma once

#include "platform/win32.h"

// The cell height, the height of a list row.
inline constexpr int kPaneFontHeight = 14;

inline HFONT CreatePaneFont() {
    return CreateFontA(kPaneFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       FF_SWISS | VARIABLE_PITCH, nullptr);
}
