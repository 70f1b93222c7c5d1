// A hook that answers message boxes in place of the user, for tests: while one is set,
// MessageBoxA shows nothing and returns what the hook returns. The hook runs on the
// interface thread, whichever thread asked.
#pragma once

#include "platform/win_types.h"

#include <functional>
#include <string>

namespace platform {

using MessageBoxHook =
    std::function<int(const std::string& text, const std::string& caption, UINT type)>;

// Sets the hook; an empty one removes it.
void SetMessageBoxHook(MessageBoxHook hook);

} // namespace platform
