// The client-area pixel store of a window.
#pragma once

#include "platform/messages/window_object.h"

namespace platform {

// Creates w's store, or resizes it in place to w's client size: pixels that still fit stay,
// new ones take the class background.
void SizeStore(Window& w);

} // namespace platform
