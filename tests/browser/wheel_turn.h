// A wheel turn as a mouse gives it: a Qt wheel event on a pane's own widget.
#pragma once

#include "platform/qt/qt_window_bridge.h"
#include "tests/driver/driver.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace wheel_test {

// A turn of delta (120 a notch, positive away from the user) over (x, y) of pane's client
// area, its messages pumped.
inline void Turn(HWND pane, int delta, int x = 20, int y = 20) {
    QWidget* widget = platform::qt::ClientWidget(pane);
    ASSERT_NE(widget, nullptr);
    const QPointF at(x, y);
    QWheelEvent e(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &e);
    testdrv::Pump();
}

} // namespace wheel_test
