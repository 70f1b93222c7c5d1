// The help viewer's message box: shown and left open, never run as a loop of its own.
#include "platform/help_backend.h"

#include "platform/qt/qt_app.h"
#include "platform/qt/qt_window_bridge.h"

#include <QMessageBox>
#include <QPointer>
#include <QWindow>

namespace platform {

void ShowHelpProblem(HWND owner, const std::string& text) {
    qt::EnsureApplication();
    static QPointer<QMessageBox> box;
    if (!box) {
        box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Help"), QString());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
    }
    box->setText(QString::fromStdString(text));
    QWidget* client = owner ? qt::ClientWidget(owner) : nullptr;
    box->winId();
    if (client && client->window()->windowHandle())
        box->windowHandle()->setTransientParent(client->window()->windowHandle());
    box->show();
    box->raise();
    box->activateWindow();
}

} // namespace platform
