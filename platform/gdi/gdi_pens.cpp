// Creating pens.
#include "platform/gdi/gdi_objects.h"

// Only solid and null pens draw; lines are one pixel wide whatever the width asked.
HPEN CreatePen(int style, int width, COLORREF color) {
    if (style != PS_SOLID && style != PS_NULL)
        return nullptr;
    auto pen = std::make_shared<platform::gdi::Pen>();
    pen->style = style;
    pen->width = width < 1 ? 1 : width;
    pen->color = color & 0xFFFFFF;
    return platform::ToHandle<HPEN>(platform::gdi::Pens().Add(std::move(pen)));
}
