// The widget of a group box: an etched frame whose top line the caption breaks, drawn as the
// platform draws it rather than as Qt's style would (a tinted panel that the controls inside
// would show through in patches).
#pragma once

#include <QString>
#include <QWidget>

namespace platform::qt {

class GroupFrame : public QWidget {
  public:
    GroupFrame(const QString& title, QWidget* parent);
    void SetTitle(const QString& title);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QString title_;
};

} // namespace platform::qt
