// Copying a control's text out to the program's buffer.
#pragma once

#include "platform/win_types.h"

#include <string>

namespace platform {

// WM_GETTEXT: copies as much of text as fits in size bytes with the terminator, never
// splitting a UTF-8 sequence; returns the bytes copied, terminator excluded.
LRESULT CopyTextOut(const std::string& text, WPARAM size, char* buffer);

} // namespace platform
