// The client-area pixel store of a window.
#pragma once

#include "platform/messages/window_object.h"

namespace platform {

// Creates w's store, or resizes it in place to w's client size at the density of its screen:
// pixels that still fit stay, new ones take the class background.
void SizeStore(Window& w);

// Remakes w's store at the density of the screen it now shows on, if that changed, and asks
// for the whole window to be painted again.
void RefreshDensity(Window& w);

} // namespace platform
