/*
 * Paints a group box as two offset rectangles, a dark one and then a light one, which together
 * look etched. paintEvent measures the caption with the current font and passes its edges on as
 * the gap in the top line. SetTitle only stores the text and schedules a repaint.
 */
#include "platform/qt/qt_button_group_frame.h"

#include <QPainter>

namespace platform::qt {
namespace {

constexpr int kCaptionIndent = 8;  // from the frame's left edge to the caption
constexpr int kCaptionPadding = 2; // free space on each side of the caption
const QColor kShadow(128, 128, 128);
const QColor kHighlight(255, 255, 255);

// One etched rectangle, the top line left open from gapLeft to gapRight.
void DrawEtchedFrame(QPainter& p, QRect r, int gapLeft, int gapRight) {
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(pass == 0 ? kShadow : kHighlight);
        QRect e = r.translated(pass, pass);
        p.drawLine(e.left(), e.top(), gapLeft, e.top());
        p.drawLine(gapRight, e.top(), e.right(), e.top());
        p.drawLine(e.left(), e.top(), e.left(), e.bottom());
        p.drawLine(e.left(), e.bottom(), e.right(), e.bottom());
        p.drawLine(e.right(), e.top(), e.right(), e.bottom());
    }
}

} // namespace

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {}

void GroupFrame::SetTitle(const QString& title) {
    title_ = title;
    update();
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QFontMetrics metrics(font());
    // Puts the top line at half the text height, level with the middle of the caption.
    int top = metrics.height() / 2;
    // Leaves room for the second pass, one pixel right and down: at width 100 the right edges fall
    // at 97 and 98.
    QRect frame(0, top, width() - 2, height() - top - 2);
    if (title_.isEmpty()) {
        // An empty gap at the left corner leaves the top line whole.
        DrawEtchedFrame(p, frame, frame.left(), frame.left());
        return;
    }
    // A title 40 pixels wide gives a caption 44 wide, so the gap runs from 8 to 51.
    QRect caption(kCaptionIndent, 0, metrics.horizontalAdvance(title_) + 2 * kCaptionPadding,
                  metrics.height());
    DrawEtchedFrame(p, frame, caption.left(), caption.right());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(caption, Qt::AlignCenter, title_);
}

} // namespace platform::qt
