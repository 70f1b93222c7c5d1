// The menus behind HMENU handles, for the Qt side that builds menu bars from them.
#pragma once

#include "platform/menu_resource.h"

#include <memory>

namespace platform {

// The menu behind a handle from LoadMenuA, or null. Thread-safe.
std::shared_ptr<const MenuTemplate> LookupMenu(HMENU menu);

} // namespace platform
