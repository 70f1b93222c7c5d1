/*
 * Makes mouse input out of hand-built Qt events, sent directly to the widget under a client point
 * or to a window's scroll bar. WidgetAt finds the target and converts the point to its
 * coordinates, and Send delivers one event there. Clicks, double clicks and drags are sequences of
 * such events. When there is no target, a test failure is recorded and nothing is sent.
 */
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_window_bridge.h"
#include "tests/driver/driver.h"
#include "tests/driver/scroll_bar_parts.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStyle>
#include <gtest/gtest.h>

namespace testdrv {
namespace {

constexpr int kDragSteps = 4;

// The argument button is the one that changed, and buttons are those held after the event: a press
// lists its own button, a release no longer does, and a move has NoButton as its button.
void Send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent e(type, QPointF(at), QPointF(to->mapToGlobal(at)), button, buttons, modifiers);
    QCoreApplication::sendEvent(to, &e);
}

// The widget at client point (x, y) of hwnd and the point in its coordinates.
QWidget* WidgetAt(HWND hwnd, int x, int y, QPoint* local) {
    QWidget* client = platform::qt::ClientWidget(hwnd);
    if (!client) {
        ADD_FAILURE() << "no client widget for the window";
        return nullptr;
    }
    // childAt gives null where no visible child lies, and then the client area itself is the
    // target.
    QWidget* child = client->childAt(x, y);
    QWidget* target = child ? child : client;
    *local = target->mapFrom(client, QPoint(x, y));
    return target;
}

void PressAndRelease(QWidget* to, QPoint at, Qt::MouseButton button) {
    Send(to, QEvent::MouseButtonPress, at, button, button);
    Send(to, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// A hidden bar counts as none, because a user could not click it.
QScrollBar* VerticalBar(HWND hwnd) {
    QScrollBar* bar = platform::qt::ScrollBarOf(hwnd, SB_VERT);
    if (!bar || !bar->isVisible())
        ADD_FAILURE() << "the window shows no vertical scroll bar";
    return bar && bar->isVisible() ? bar : nullptr;
}

QStyle::SubControl PartOf(int request) {
    switch (request) {
    case SB_LINEUP:
        return QStyle::SC_ScrollBarSubLine;
    case SB_LINEDOWN:
        return QStyle::SC_ScrollBarAddLine;
    case SB_PAGEUP:
        return QStyle::SC_ScrollBarSubPage;
    default:
        return QStyle::SC_ScrollBarAddPage;
    }
}

} // namespace

void Click(HWND hwnd, int x, int y, bool right) {
    QPoint at;
    if (QWidget* to = WidgetAt(hwnd, x, y, &at))
        PressAndRelease(to, at, right ? Qt::RightButton : Qt::LeftButton);
}

void DoubleClick(HWND hwnd, int x, int y) {
    QPoint at;
    QWidget* to = WidgetAt(hwnd, x, y, &at);
    if (!to)
        return;
    PressAndRelease(to, at, Qt::LeftButton);
    // Qt's order for a double click is press, release, double click, release: the second press is
    // replaced by the double-click event.
    Send(to, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    Send(to, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void Drag(HWND hwnd, POINT from, POINT to, unsigned keys) {
    QPoint at;
    QWidget* w = WidgetAt(hwnd, from.x, from.y, &at);
    if (!w)
        return;
    Qt::KeyboardModifiers mods;
    if (keys & MK_SHIFT)
        mods |= Qt::ShiftModifier;
    if (keys & MK_CONTROL)
        mods |= Qt::ControlModifier;
    // MK_RBUTTON only adds the right button to the held state; no press or release is sent for it,
    // and it stays held in the final release.
    Qt::MouseButtons held = Qt::LeftButton;
    if (keys & MK_RBUTTON)
        held |= Qt::RightButton;
    QPoint delta = QPoint(to.x, to.y) - QPoint(from.x, from.y);
    Send(w, QEvent::MouseButtonPress, at, Qt::LeftButton, held, mods);
    // Every event goes to the widget where the drag began, as with Qt's mouse grab, even when the
    // points leave it. The last step is the full delta, so the release comes where the last move
    // ended.
    for (int i = 1; i <= kDragSteps; ++i)
        Send(w, QEvent::MouseMove, at + delta * i / kDragSteps, Qt::NoButton, held, mods);
    Send(w, QEvent::MouseButtonRelease, at + delta, Qt::LeftButton, held & ~Qt::LeftButton, mods);
}

void ClickScrollBar(HWND hwnd, int part) {
    if (QScrollBar* bar = VerticalBar(hwnd))
        PressAndRelease(bar, ScrollBarPartCentre(bar, PartOf(part)), Qt::LeftButton);
}

void DragScrollThumb(HWND hwnd, int dy) {
    QScrollBar* bar = VerticalBar(hwnd);
    if (!bar)
        return;
    QPoint at = ScrollBarPartCentre(bar, QStyle::SC_ScrollBarSlider);
    Send(bar, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    // Multiplying before dividing keeps small drags exact at the end: dy = 10 moves by 2, 5, 7 and
    // 10.
    for (int i = 1; i <= kDragSteps; ++i)
        Send(bar, QEvent::MouseMove, at + QPoint(0, dy * i / kDragSteps), Qt::NoButton,
             Qt::LeftButton);
    Send(bar, QEvent::MouseButtonRelease, at + QPoint(0, dy), Qt::LeftButton, Qt::NoButton);
}

} // namespace testdrv
