// Mouse events in client widgets become button and move messages in client coordinates, the
// wheel's turns wheel messages to the window under the pointer.
// As on the platform, moves and releases go to the window under the pointer; a second press
// is a double-click only for CS_DBLCLKS.
#include "platform/messages/message_queue.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_window_bridge.h"
#include "platform/window/window_focus.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>

namespace platform::qt {
namespace {

WPARAM KeyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    WPARAM state = 0;
    if (buttons & Qt::LeftButton)
        state |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        state |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        state |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        state |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        state |= MK_CONTROL;
    return state;
}

UINT ButtonMessage(const QMouseEvent* e, bool doubleClicks) {
    bool left = e->button() == Qt::LeftButton;
    if (!left && e->button() != Qt::RightButton)
        return 0;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        return left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    case QEvent::MouseButtonDblClick:
        if (doubleClicks)
            return left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK;
        return left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    case QEvent::MouseButtonRelease:
        return left ? WM_LBUTTONUP : WM_RBUTTONUP;
    default:
        return 0;
    }
}

// The client widget a move or release belongs to: the one under the pointer (null over a
// frame, a control or another program).
ClientArea* Recipient(ClientArea* area, const QMouseEvent* e) {
    if (area->rect().contains(e->position().toPoint()))
        return area;
    return dynamic_cast<ClientArea*>(QApplication::widgetAt(e->globalPosition().toPoint()));
}

bool Accepts(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    return w && w->enabled && IsWindowEnabled(TopLevelOf(hwnd));
}

} // namespace

void PostMouseEvent(ClientArea* area, QMouseEvent* e) {
    e->accept();
    bool isMove = e->type() == QEvent::MouseMove;
    bool isPress =
        e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    ClientArea* to = isPress ? area : Recipient(area, e);
    if (!to || !Accepts(to->Hwnd()))
        return;
    auto w = LookupWindow(to->Hwnd());
    UINT message = isMove ? WM_MOUSEMOVE : ButtonMessage(e, (w->cls->style & CS_DBLCLKS) != 0);
    if (!message)
        return;
    QPoint p =
        to == area ? e->position().toPoint() : to->mapFromGlobal(e->globalPosition().toPoint());
    LPARAM position = MAKELPARAM(static_cast<WORD>(p.x()), static_cast<WORD>(p.y()));
    PostFromQt(to->Hwnd(), message, KeyState(e->buttons(), e->modifiers()), position);
}

void PostWheelEvent(ClientArea* area, QWheelEvent* e) {
    e->accept();
    const int turn = e->angleDelta().y();
    if (turn == 0 || !Accepts(area->Hwnd()))
        return;
    const QPoint at = e->globalPosition().toPoint();
    const auto delta = static_cast<std::int16_t>(std::clamp(turn, -32768, 32767));
    PostFromQt(area->Hwnd(), WM_MOUSEWHEEL,
               MAKEWPARAM(static_cast<WORD>(KeyState(e->buttons(), e->modifiers())),
                          static_cast<WORD>(delta)),
               MAKELPARAM(static_cast<WORD>(at.x()), static_cast<WORD>(at.y())));
}

} // namespace platform::qt
