/*
 * Turns virtual keys and text into Qt key events and sends them straight to a widget. Key picks
 * the focus widget inside the given window, or the window itself, while TypeText needs a focus
 * widget and uses whichever one has it. Both send a press and then a release synchronously;
 * messages that these post wait for a later Pump.
 */
#include "platform/qt/qt_input.h"
#include "platform/qt/qt_window.h"
#include "tests/driver/driver.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace testdrv {
namespace {

// Where Qt delivers keys in top's window: its focus widget, else the window itself.
QWidget* KeyReceiver(HWND top) {
    QWidget* frame = platform::qt::FrameOf(top);
    if (!frame) {
        ADD_FAILURE() << "no Qt window for the window";
        return nullptr;
    }
    // The focus may lie in another window, such as an open dialog; that widget must not get keys
    // meant for top.
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == frame ? focus : frame;
}

QString TextOf(int vk, bool shift) {
    // Virtual key codes of letters are the capitals, so without shift 'A' is moved to 'a'.
    if (vk >= 'A' && vk <= 'Z')
        return QString(QChar(shift ? vk : vk - 'A' + 'a'));
    if ((vk >= '0' && vk <= '9') || vk == VK_SPACE)
        return QString(QChar(vk));
    if (vk == VK_RETURN)
        return QStringLiteral("\r");
    return {};
}

void PressAndRelease(QWidget* to, int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    QCoreApplication::sendEvent(to, &release);
}

} // namespace

void Key(HWND top, int vk, bool shift, bool ctrl) {
    int qtKey = platform::qt::QtKeyOf(vk);
    ASSERT_NE(qtKey, 0) << "no Qt key for virtual key " << vk;
    QWidget* to = KeyReceiver(top);
    if (!to)
        return;
    Qt::KeyboardModifiers mods;
    if (shift)
        mods |= Qt::ShiftModifier;
    if (ctrl)
        mods |= Qt::ControlModifier;
    // With ctrl held the event carries no text, so a widget won't take the key as typing.
    PressAndRelease(to, qtKey, mods, ctrl ? QString() : TextOf(vk, shift));
}

void TypeText(const char* text) {
    QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr) << "no widget has the keyboard focus";
    for (QChar c : QString::fromUtf8(text)) {
        if (c == QLatin1Char('\n')) {
            PressAndRelease(to, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            continue;
        }
        QChar upper = c.toUpper();
        // ASCII characters share their codes with Qt's keys once in upper case: 'a' gives 0x41,
        // Qt::Key_A. Others go out as Key_unknown and count by their text alone.
        int key = upper.unicode() < 0x80 ? int{upper.unicode()} : int{Qt::Key_unknown};
        Qt::KeyboardModifiers mods = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        PressAndRelease(to, key, mods, QString(c));
    }
}

} // namespace testdrv
