/*
 * Connects the Qt widgets of a window's client area and frame to the window behind their handle.
 * Input events are handed on for posting, the client area is painted from the store, and a frame
 * reports activation, close requests and outside moves. Handlers that need the window's state look
 * it up by handle and skip that work when it is gone.
 */
#include "platform/qt/qt_window.h"

#include "platform/messages/message_queue.h"
#include "platform/window/window_focus.h"
#include "platform/window/window_geometry.h"
#include "platform/window/window_store.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace platform::qt {
namespace {

bool IsKeyEvent(const QEvent* e) {
    return e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
}

// The program's own windows never take the focus by a click; keys reach them through the
// top-level window, which routes them to our focus window.
void SetUpInputWidget(QWidget* w) {
    w->setFocusPolicy(Qt::NoFocus);
    // Qt clears nothing beforehand, so paintEvent must cover the whole exposed area itself.
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    w->setAttribute(Qt::WA_NoSystemBackground);
}

} // namespace

ClientArea::ClientArea(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd) {
    SetUpInputWidget(this);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

bool ClientArea::event(QEvent* e) {
    // Keys are taken before QWidget::event, which would use Tab to move Qt's own focus.
    if (IsKeyEvent(e) && PostKeyEvent(this, static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    // Moved to a screen of another scale factor: the store follows its density.
    if (e->type() == QEvent::ScreenChangeInternal)
        if (auto w = LookupWindow(hwnd_))
            RefreshDensity(*w);
    return QWidget::event(e);
}

void ClientArea::paintEvent(QPaintEvent* e) {
    PresentStore(this, e);
}
void ClientArea::mousePressEvent(QMouseEvent* e) {
    PostMouseEvent(this, e);
}
void ClientArea::mouseDoubleClickEvent(QMouseEvent* e) {
    PostMouseEvent(this, e);
}
void ClientArea::mouseReleaseEvent(QMouseEvent* e) {
    PostMouseEvent(this, e);
}
void ClientArea::mouseMoveEvent(QMouseEvent* e) {
    PostMouseEvent(this, e);
}
void ClientArea::wheelEvent(QWheelEvent* e) {
    PostWheelEvent(this, e);
}

FrameWidget::FrameWidget(HWND hwnd, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), hwnd_(hwnd) {
    SetUpInputWidget(this);
}

bool FrameWidget::event(QEvent* e) {
    if (IsKeyEvent(e) && PostKeyEvent(this, static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    if (e->type() == QEvent::WindowActivate && isWindow()) {
        HWND focus = FocusWindow();
        // A focus already inside this top-level window stays where it is.
        if (!focus || TopLevelOf(focus) != hwnd_)
            MoveFocus(hwnd_, FocusReport::Post);
    }
    return QWidget::event(e);
}

void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 192, 192));
    auto w = LookupWindow(hwnd_);
    if (!w || DecorationInsets(*w).left != 0 || !(w->style & WS_BORDER))
        return;
    p.setPen(Qt::black);
    // A one-pixel pen reaches one pixel past the given size: at width 100, passing 99 covers
    // columns 0 to 99.
    p.drawRect(0, 0, width() - 1, height() - 1);
}

void FrameWidget::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps the widget open; the posted WM_CLOSE leaves the decision to the
    // program.
    e->ignore();
    PostFromQt(hwnd_, WM_CLOSE, 0, 0);
}

void FrameWidget::resizeEvent(QResizeEvent*) {
    ReportGeometry();
}
void FrameWidget::moveEvent(QMoveEvent*) {
    ReportGeometry();
}

// A top-level window moved or resized by the window manager: the outer rectangle follows.
void FrameWidget::ReportGeometry() {
    auto w = LookupWindow(hwnd_);
    // Moves made while the layer places widgets itself must not return as the window manager's.
    if (!isWindow() || !w || w->destroying || PlacingWidgets())
        return;
    if (isVisible() && !(w->style & WS_POPUP))
        w->maximized = (windowState() & Qt::WindowMaximized) != 0;
    Insets d = DecorationInsets(*w);
    QRect g = geometry();
    // geometry() excludes the decorations, so they are added back: x 104, width 200 and side
    // insets of 4 give left 100, right 308.
    RECT outer{g.x() - d.left, g.y() - d.top, g.x() + g.width() + d.right,
               g.y() + g.height() + d.bottom};
    const RECT& now = w->outer;
    if (outer.left != now.left || outer.top != now.top || outer.right != now.right ||
        outer.bottom != now.bottom)
        ApplyGeometry(*w, outer, GeometrySource::WindowSystem);
}

} // namespace platform::qt
