/*
 * Builds a QFont from a GDI font description, raising pixel heights below 1, which Qt rejects, and
 * clamping the weight to 100..900.
 */
#include "platform/qt/qt_font.h"

#include <QString>

#include <algorithm>

namespace platform::qt {

QFont ToQFont(const FontDescription& d) {
    QFont font(QString::fromStdString(d.face));
    font.setPixelSize(std::max(1, d.pixelHeight));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(d.weight, 100, 900)));
    font.setItalic(d.italic);
    return font;
}

} // namespace platform::qt
