#include "platform/qt/qt_control_widget.h"

#include "platform/controls/dialog_internal.h"
#include "platform/gdi/gdi_bridge.h"
#include "platform/gdi/gdi_fonts.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_window.h"
#include "platform/win_window.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>

namespace platform::qt {
namespace {

// Reports the focus moves Qt makes itself (a click, Tab) as ours; the focus our WM_SETFOCUS
// gives arrives with OtherFocusReason.
class FocusReporter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::FocusIn ||
            static_cast<QFocusEvent*>(e)->reason() == Qt::OtherFocusReason)
            return false;
        if (HWND hwnd = WindowOfWidget(static_cast<QWidget*>(watched)))
            NoteControlFocus(hwnd);
        return false;
    }
};

FocusReporter* TheFocusReporter() {
    static auto* reporter = new FocusReporter;
    return reporter;
}

bool IsNavigationKey(QObject* widget, int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return dynamic_cast<QAbstractButton*>(widget) != nullptr;
    default:
        return false;
    }
}

// Tab, and the arrow keys on a button, are the dialog's navigation keys: they reach the
// control as key messages instead of moving Qt's focus. Edit boxes and scroll bars keep
// their arrows.
class NavigationKeys : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        if (!IsNavigationKey(watched, key->key()))
            return false;
        PostKeyEvent(static_cast<QWidget*>(watched), key);
        return true;
    }
};

NavigationKeys* TheNavigationKeys() {
    static auto* keys = new NavigationKeys;
    return keys;
}

void FillClientArea(HWND hwnd, QWidget* widget) {
    RECT client{};
    GetClientRect(hwnd, &client);
    widget->setGeometry(0, 0, client.right, client.bottom);
}

void SetFont(QWidget* widget, HFONT font) {
    FontDescription d;
    if (DescribeFont(font, &d))
        widget->setFont(ToQFont(d));
}

// The messages every control handles alike; false for the others.
bool HandleCommonMessage(HWND hwnd, UINT message, WPARAM wParam) {
    auto* widget = ControlWidget<QWidget>(hwnd);
    if (!widget)
        return false;
    switch (message) {
    case WM_SIZE:
        FillClientArea(hwnd, widget);
        return true;
    case WM_SETFONT:
        SetFont(widget, reinterpret_cast<HFONT>(wParam));
        return true;
    case WM_DESTROY:
        delete widget;
        return true;
    case WM_KEYDOWN:
        return HandleDialogKey(hwnd, wParam);
    default:
        return false;
    }
}

} // namespace

void AttachControlWidget(HWND hwnd, QWidget* widget) {
    widget->setFont(ToQFont(gdi::SystemFontDescription()));
    widget->installEventFilter(TheFocusReporter());
    widget->installEventFilter(TheNavigationKeys());
    FillClientArea(hwnd, widget);
    widget->show();
}

LRESULT DefControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (HandleCommonMessage(hwnd, message, wParam))
        return 0;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

QString FromPlatformText(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

std::string ToPlatformText(const QString& text) {
    return text.toUtf8().toStdString();
}

} // namespace platform::qt
