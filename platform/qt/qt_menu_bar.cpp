// Menu bars from menu resources: a chosen item posts WM_COMMAND to the owner window. Popups
// marked for the right end go into a second bar in the top-right corner.
#include "platform/controls/menu_store.h"
#include "platform/qt/qt_window_bridge.h"
#include "platform/win_controls.h"

#include <QMenu>
#include <QMenuBar>

namespace platform::qt {
namespace {

QMenuBar* NewBar() {
    auto* bar = new QMenuBar;
    bar->setNativeMenuBar(false); // inside the window, where the layout places it
    return bar;
}

void AddPopup(QMenuBar* bar, HWND owner, const MenuPopupTemplate& popup) {
    QMenu* menu = bar->addMenu(QString::fromStdString(popup.text));
    for (const MenuItemTemplate& item : popup.items) {
        QAction* action = menu->addAction(QString::fromStdString(item.text));
        UINT command = item.command;
        QObject::connect(action, &QAction::triggered, action, [owner, command] {
            PostMessageA(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0), 0);
        });
    }
}

} // namespace

QMenuBar* CreateMenuBar(HWND owner, HMENU menu) {
    auto popups = LookupMenu(menu);
    if (!popups)
        return nullptr;
    QMenuBar* bar = NewBar();
    QMenuBar* right = nullptr;
    for (const MenuPopupTemplate& popup : *popups) {
        if (popup.atRightEnd && !right) {
            right = NewBar();
            bar->setCornerWidget(right, Qt::TopRightCorner);
        }
        AddPopup(popup.atRightEnd ? right : bar, owner, popup);
    }
    return bar;
}

} // namespace platform::qt
