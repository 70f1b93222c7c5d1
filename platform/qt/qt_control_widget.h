// What the Qt widgets of the system controls share: their place in the control's client
// area, their fonts, their focus, and the messages every control handles alike.
#pragma once

#include "platform/qt/qt_window_bridge.h"
#include "platform/win_types.h"

#include <QString>
#include <QWidget>

#include <string>

namespace platform::qt {

// Puts widget into hwnd's client area, filling it, shown, in the system font. A focus Qt
// gives it (a click) becomes our focus.
void AttachControlWidget(HWND hwnd, QWidget* widget);

// The control widget of hwnd if it is a T, or null. dynamic_cast rather than qobject_cast:
// it does not depend on the identity of Qt's meta-objects across the library boundary.
template <typename T> T* ControlWidget(HWND hwnd) {
    QWidget* client = ClientWidget(hwnd);
    if (!client)
        return nullptr;
    for (QObject* child : client->children())
        if (auto* widget = dynamic_cast<T*>(child))
            return widget;
    return nullptr;
}

// What every control procedure does with the messages it leaves: WM_SIZE, WM_SETFONT,
// WM_DESTROY and the keys of dialog navigation (a key the widget left reaches the control as
// WM_KEYDOWN) alike for every control, the rest as DefWindowProcA does.
LRESULT DefControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Text of the platform (UTF-8) as Qt's, and back.
QString FromPlatformText(const char* text);
std::string ToPlatformText(const QString& text);

} // namespace platform::qt
