// While a modal loop runs, mouse, key and close events for the widgets of windows outside
// the modal window are swallowed before any widget (a button, a menu bar) sees them.
#include "platform/messages/ui_thread_internal.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_window_bridge.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform::qt {
namespace {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

class ModalFilter : public QObject {
  protected:
    bool eventFilter(QObject* target, QEvent* e) override {
        if (!IsUserInput(e->type()) || !target->isWidgetType())
            return false;
        HWND hwnd = WindowOfWidget(static_cast<QWidget*>(target));
        if (!hwnd || InputAllowed(hwnd))
            return false;
        e->ignore();
        return true;
    }
};

} // namespace

void StartModalFilter() {
    QCoreApplication::instance()->installEventFilter(new ModalFilter);
}

} // namespace platform::qt
