/*
 * Locates a scroll bar's part by copying the bar's present state into a style option and asking
 * the bar's own style for the rectangle.
 */
#include "tests/driver/scroll_bar_parts.h"

#include <QScrollBar>
#include <QStyleOptionSlider>

namespace testdrv {

QPoint ScrollBarPartCentre(const QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    // Differs from value() during a drag with tracking off.
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    if (bar->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar).center();
}

} // namespace testdrv
