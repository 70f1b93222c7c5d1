// Message boxes over QMessageBox, shown without exec(): our own modal loop runs behind it, so
// paints, timers and posted messages keep being dispatched while the box waits.
#include "platform/message_box_backend.h"
#include "platform/messages/ui_thread.h"
#include "platform/qt/qt_window_bridge.h"
#include "platform/win_controls.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <memory>
#include <vector>

namespace platform::qt {
namespace {

struct Choice {
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<Choice> ChoicesOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

// What Escape and closing the box answer: Cancel, or OK on a box with only OK. A Yes/No box
// has no such answer and cannot be closed without choosing.
int EscapeAnswer(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return 0;
    default:
        return IDOK;
    }
}

QMessageBox::Icon IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

class PlatformMessageBox : public QMessageBox {
  public:
    explicit PlatformMessageBox(int escapeAnswer) : escapeAnswer_(escapeAnswer) {}

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (!escapeAnswer_ && e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }

    void closeEvent(QCloseEvent* e) override {
        if (!escapeAnswer_) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }

  private:
    int escapeAnswer_;
};

std::unique_ptr<PlatformMessageBox> BuildBox(const std::string& text, const std::string& caption,
                                             UINT type) {
    auto box = std::make_unique<PlatformMessageBox>(EscapeAnswer(type));
    box->setText(QString::fromStdString(text));
    box->setWindowTitle(QString::fromStdString(caption));
    box->setIcon(IconOf(type));
    for (const Choice& c : ChoicesOf(type))
        box->addButton(c.button);
    box->setDefaultButton(ChoicesOf(type).front().button);
    box->setWindowModality(Qt::ApplicationModal);
    if (type & MB_SYSTEMMODAL)
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    return box;
}

// Keeps the box above its owner's window, as its transient child.
void PlaceOver(QMessageBox* box, HWND owner) {
    QWidget* client = ClientWidget(owner);
    QWindow* ownerWindow = client ? client->window()->windowHandle() : nullptr;
    box->winId();
    if (ownerWindow && box->windowHandle())
        box->windowHandle()->setTransientParent(ownerWindow);
}

int AnswerOf(const QMessageBox& box, UINT type) {
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked)
        return EscapeAnswer(type); // closed by its close button
    for (const Choice& c : ChoicesOf(type))
        if (box.standardButton(clicked) == c.button)
            return c.answer;
    return 0;
}

} // namespace
} // namespace platform::qt

namespace platform {

int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type) {
    auto box = qt::BuildBox(text, caption, type);
    int answer = 0;
    QObject::connect(box.get(), &QDialog::finished, box.get(),
                     [&answer, &box, type] { answer = qt::AnswerOf(*box, type); });
    qt::PlaceOver(box.get(), owner);
    box->show();
    box->raise();
    box->activateWindow();
    // No modal window of ours: every window of the program is shut out while the box is up.
    RunModalLoop(nullptr, [&answer] { return answer != 0; });
    return answer;
}

} // namespace platform
