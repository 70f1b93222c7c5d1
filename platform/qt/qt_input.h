// The mapping between Qt keys and virtual-key codes.
#pragma once

namespace platform::qt {

// The virtual-key code of a Qt key (Qt::Key), or 0 for a key the program has no code for.
int VirtualKeyOf(int qtKey);
// The Qt key of a virtual-key code, or 0.
int QtKeyOf(int virtualKey);

} // namespace platform::qt
