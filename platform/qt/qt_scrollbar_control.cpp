// The "SCROLLBAR" class over a QScrollBar. As on the platform, the control only reports what
// the user asks for (WM_HSCROLL to the parent, lParam the control) and shows the position the
// program sets; Qt's own moves of the thumb are taken back, except while it is dragged.
#include "platform/control_backend.h"
#include "platform/qt/qt_control_widget.h"
#include "platform/qt/qt_scroll_requests.h"
#include "platform/win_controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace platform {
namespace {

class ControlScrollBar : public QScrollBar {
  public:
    ControlScrollBar(HWND hwnd, QWidget* parent);

    int Position() const { return pos_; }
    void Range(int* min, int* max) const;
    void SetRange(int min, int max);
    int SetPosition(int pos); // returns the previous position

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

  private:
    void Post(int code, int pos);
    void OnAction(int action);
    void OnReleased();
    void ShowPosition();
    HWND hwnd_;
    int min_ = 0;
    int max_ = 100;
    int pos_ = 0;
};

ControlScrollBar::ControlScrollBar(HWND hwnd, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), hwnd_(hwnd) {
    setStyle(qt::TroughPagesStyle());
    // A control takes the focus and its keys; Qt's scroll bars take neither.
    setFocusPolicy(Qt::StrongFocus);
    setSingleStep(1);
    setPageStep(1);
    QScrollBar::setRange(min_, max_);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int a) { OnAction(a); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { OnReleased(); });
}

void ControlScrollBar::Range(int* min, int* max) const {
    if (min)
        *min = min_;
    if (max)
        *max = max_;
}

void ControlScrollBar::SetRange(int min, int max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    pos_ = std::clamp(pos_, min_, max_);
    QScrollBar::setRange(min_, max_);
    ShowPosition();
}

int ControlScrollBar::SetPosition(int pos) {
    int old = pos_;
    pos_ = std::clamp(pos, min_, max_);
    ShowPosition();
    return old;
}

// A dragged thumb stays under the mouse; it shows the program's position once released.
void ControlScrollBar::ShowPosition() {
    if (!isSliderDown())
        setValue(pos_);
}

void ControlScrollBar::Post(int code, int pos) {
    PostMessageA(GetParent(hwnd_), WM_HSCROLL,
                 MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)),
                 reinterpret_cast<LPARAM>(hwnd_));
}

void ControlScrollBar::OnAction(int action) {
    int code = qt::ScrollRequestOf(action);
    if (code < 0)
        return;
    if (code == SB_THUMBTRACK && isSliderDown()) {
        Post(code, sliderPosition());
        return;
    }
    if (code != SB_THUMBTRACK)
        Post(code, 0);
    setSliderPosition(pos_);
}

void ControlScrollBar::OnReleased() {
    Post(SB_THUMBPOSITION, sliderPosition());
}

// The request of a key pressed on the focused bar, or -1 for a key it leaves.
int KeyRequest(int key) {
    struct KeyToRequest {
        int key;
        int request;
    };
    static constexpr KeyToRequest kKeys[] = {
        {Qt::Key_Left, SB_LINELEFT},   {Qt::Key_Up, SB_LINELEFT},
        {Qt::Key_Right, SB_LINERIGHT}, {Qt::Key_Down, SB_LINERIGHT},
        {Qt::Key_PageUp, SB_PAGELEFT}, {Qt::Key_PageDown, SB_PAGERIGHT},
        {Qt::Key_Home, SB_TOP},        {Qt::Key_End, SB_BOTTOM},
    };
    for (const KeyToRequest& k : kKeys)
        if (k.key == key)
            return k.request;
    return -1;
}

// Keys report their requests and move nothing, as clicks do; the release ends the scroll.
void ControlScrollBar::keyPressEvent(QKeyEvent* e) {
    int request = KeyRequest(e->key());
    if (request < 0) {
        e->ignore();
        return;
    }
    Post(request, 0);
}

void ControlScrollBar::keyReleaseEvent(QKeyEvent* e) {
    if (KeyRequest(e->key()) < 0 || e->isAutoRepeat()) {
        e->ignore();
        return;
    }
    Post(SB_ENDSCROLL, 0);
}

void ControlScrollBar::mouseReleaseEvent(QMouseEvent* e) {
    QScrollBar::mouseReleaseEvent(e);
    ShowPosition();
    Post(SB_ENDSCROLL, 0);
}

LRESULT CreateScrollBar(HWND hwnd) {
    QWidget* client = qt::ClientWidget(hwnd);
    if (!client)
        return -1;
    qt::AttachControlWidget(hwnd, new ControlScrollBar(hwnd, client));
    return 0;
}

LRESULT SetRangeMessage(HWND hwnd, WPARAM min, LPARAM max) {
    auto* bar = qt::ControlWidget<ControlScrollBar>(hwnd);
    if (!bar)
        return FALSE;
    bar->SetRange(static_cast<int>(min), static_cast<int>(max));
    return TRUE;
}

LRESULT SetPosMessage(HWND hwnd, WPARAM pos) {
    auto* bar = qt::ControlWidget<ControlScrollBar>(hwnd);
    return bar ? bar->SetPosition(static_cast<int>(pos)) : 0;
}

LRESULT GetPosMessage(HWND hwnd) {
    auto* bar = qt::ControlWidget<ControlScrollBar>(hwnd);
    return bar ? bar->Position() : 0;
}

LRESULT GetRangeMessage(HWND hwnd, WPARAM min, LPARAM max) {
    if (auto* bar = qt::ControlWidget<ControlScrollBar>(hwnd))
        bar->Range(reinterpret_cast<int*>(min), reinterpret_cast<int*>(max));
    return 0;
}

} // namespace

LRESULT ScrollBarControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return CreateScrollBar(hwnd);
    case SBM_SETRANGE:
        return SetRangeMessage(hwnd, wParam, lParam);
    case SBM_SETPOS:
        return SetPosMessage(hwnd, wParam);
    case SBM_GETPOS:
        return GetPosMessage(hwnd);
    case SBM_GETRANGE:
        return GetRangeMessage(hwnd, wParam, lParam);
    }
    return qt::DefControlProc(hwnd, message, wParam, lParam);
}

} // namespace platform
