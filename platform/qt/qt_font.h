// GDI font descriptions as Qt fonts.
#pragma once

#include "platform/gdi/gdi_bridge.h"

#include <QFont>

namespace platform::qt {

QFont ToQFont(const FontDescription& description);

} // namespace platform::qt
