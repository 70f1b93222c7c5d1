// The lookup of the window classes that RegisterClassA records (window_class.cpp).
#pragma once

#include "platform/messages/window_object.h"

#include <memory>

namespace platform {

// Class lookup by name, case-insensitively; null when not registered.
std::shared_ptr<const WindowClass> FindClass(const char* name);

} // namespace platform
