// The "BUTTON" class: push buttons, automatic check boxes and automatic radio buttons over
// Qt's buttons, and group boxes.
#include "platform/control_backend.h"
#include "platform/controls/control_button_kind.h"
#include "platform/controls/control_groups.h"
#include "platform/qt/qt_button_group_frame.h"
#include "platform/qt/qt_control_widget.h"
#include "platform/qt/qt_window.h"
#include "platform/win_controls.h"

#include <QCheckBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>

namespace platform {
namespace {

UINT ButtonType(HWND hwnd) {
    return static_cast<UINT>(GetWindowLongPtrA(hwnd, GWL_STYLE)) & BS_TYPEMASK;
}

void PostClicked(HWND hwnd) {
    PostMessageA(GetParent(hwnd), WM_COMMAND,
                 MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(hwnd)), BN_CLICKED),
                 reinterpret_cast<LPARAM>(hwnd));
}

// A click always checks an automatic radio button (Qt would uncheck a checked one) and
// unchecks the other buttons of its group.
void CheckInGroup(HWND hwnd) {
    for (HWND other : RadioGroupOf(hwnd))
        if (auto* button = qt::ControlWidget<QAbstractButton>(other))
            button->setChecked(other == hwnd);
}

// Check boxes and radio buttons put their text close to the mark, as the platform's do:
// the widths of dialog templates leave room for no more.
class CloseLabels : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing)
            return kLabelSpacing;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

  private:
    static constexpr int kLabelSpacing = 3;
};

QStyle* CloseLabelsStyle() {
    static auto* style = new CloseLabels;
    return style;
}

QAbstractButton* NewButton(UINT type, const QString& text) {
    switch (type) {
    case BS_AUTOCHECKBOX: {
        auto* box = new QCheckBox(text);
        box->setStyle(CloseLabelsStyle());
        return box;
    }
    case BS_AUTORADIOBUTTON: {
        auto* radio = new QRadioButton(text);
        radio->setStyle(CloseLabelsStyle());
        radio->setAutoExclusive(false); // groups follow WS_GROUP, not Qt parents
        return radio;
    }
    default: {
        auto* push = new QPushButton(text);
        push->setDefault(type == BS_DEFPUSHBUTTON);
        return push;
    }
    }
}

// A group box only frames its sibling controls: it lies under them, a later box (one inside
// another) above the earlier ones, and it lets clicks through.
void StackGroupBox(HWND hwnd) {
    QWidget* frame = qt::FrameOf(hwnd);
    QWidget* parent = frame ? frame->parentWidget() : nullptr;
    if (!parent)
        return;
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QObject* child : parent->children()) {
        auto* sibling = dynamic_cast<QWidget*>(child);
        if (sibling && sibling != frame &&
            !IsButtonOfType(qt::WindowOfWidget(sibling), BS_GROUPBOX)) {
            frame->stackUnder(sibling);
            return;
        }
    }
}

void CreateGroupBox(HWND hwnd, const QString& text) {
    auto* box = new qt::GroupFrame(text, qt::ClientWidget(hwnd));
    StackGroupBox(hwnd);
    qt::AttachControlWidget(hwnd, box);
}

LRESULT CreateButton(HWND hwnd, const CREATESTRUCTA& cs) {
    QWidget* client = qt::ClientWidget(hwnd);
    if (!client)
        return -1;
    UINT type = static_cast<UINT>(cs.style) & BS_TYPEMASK;
    QString text = qt::FromPlatformText(cs.lpszName);
    if (type == BS_GROUPBOX) {
        CreateGroupBox(hwnd, text);
        return 0;
    }
    QAbstractButton* button = NewButton(type, text);
    button->setParent(client);
    QObject::connect(button, &QAbstractButton::clicked, button, [hwnd, type] {
        if (type == BS_AUTORADIOBUTTON)
            CheckInGroup(hwnd);
        PostClicked(hwnd);
    });
    qt::AttachControlWidget(hwnd, button);
    return 0;
}

void SetButtonText(HWND hwnd, const char* text) {
    if (auto* box = qt::ControlWidget<qt::GroupFrame>(hwnd))
        box->SetTitle(qt::FromPlatformText(text));
    else if (auto* button = qt::ControlWidget<QAbstractButton>(hwnd))
        button->setText(qt::FromPlatformText(text));
}

LRESULT GetCheck(HWND hwnd) {
    auto* button = qt::ControlWidget<QAbstractButton>(hwnd);
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void SetCheck(HWND hwnd, WPARAM state) {
    UINT type = ButtonType(hwnd);
    auto* button = qt::ControlWidget<QAbstractButton>(hwnd);
    if (button && (type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON))
        button->setChecked(state == BST_CHECKED);
}

} // namespace

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return CreateButton(hwnd, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_SETTEXT:
        SetButtonText(hwnd, reinterpret_cast<const char*>(lParam));
        break;
    case BM_GETCHECK:
        return GetCheck(hwnd);
    case BM_SETCHECK:
        SetCheck(hwnd, wParam);
        return 0;
    case BM_CLICK:
        if (auto* button = qt::ControlWidget<QAbstractButton>(hwnd))
            button->click();
        return 0;
    }
    return qt::DefControlProc(hwnd, message, wParam, lParam);
}

} // namespace platform
