/*
 * Turns the user's moves of a Qt scroll bar into posted WM_VSCROLL or WM_HSCROLL messages. Outside
 * a thumb drag, the slider then goes back to the position recorded for the window.
 */
#include "platform/messages/message_queue.h"
#include "platform/qt/qt_scroll_requests.h"
#include "platform/qt/qt_window.h"

#include <QSignalBlocker>

namespace platform::qt {

ScrollBarWidget::ScrollBarWidget(HWND hwnd, int bar, QWidget* parent)
    : QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, parent), hwnd_(hwnd), bar_(bar) {
    setStyle(TroughPagesStyle());
    setFocusPolicy(Qt::NoFocus);
    setSingleStep(1);
    setPageStep(1);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int a) { OnAction(a); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { OnReleased(); });
}

void ScrollBarWidget::Post(int code, int pos) {
    UINT message = bar_ == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    // The position travels in 16 bits: 70000 would arrive as 4464.
    PostFromQt(hwnd_, message, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)), 0);
}

void ScrollBarWidget::OnAction(int action) {
    int code = ScrollRequestOf(action);
    if (code < 0)
        return;
    if (code == SB_THUMBTRACK) {
        Post(code, sliderPosition());
        return;
    }
    Post(code, 0);
    // Qt emits actionTriggered before it copies the slider position to the value, so resetting it
    // here cancels Qt's own step.
    setSliderPosition(ProgramPosition());
}

void ScrollBarWidget::OnReleased() {
    Post(SB_THUMBPOSITION, sliderPosition());
    QSignalBlocker block(this); // moving the thumb back is no request of the user's
    setSliderPosition(ProgramPosition());
}

// The bar shows where the program put it; Qt's own moves are taken back.
int ScrollBarWidget::ProgramPosition() const {
    auto w = LookupWindow(hwnd_);
    return w ? w->bars[bar_].pos : value();
}

void ScrollBarWidget::mouseReleaseEvent(QMouseEvent* e) {
    QScrollBar::mouseReleaseEvent(e);
    // The base class emits sliderReleased, so SB_THUMBPOSITION is posted ahead of SB_ENDSCROLL.
    Post(SB_ENDSCROLL, 0);
}

} // namespace platform::qt
