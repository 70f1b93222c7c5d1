/*
 * Supplies scroll bars with one shared style and one table from Qt slider actions to SB_* codes,
 * so that a trough click arrives as a page action and leaves as SB_PAGEUP or SB_PAGEDOWN.
 */
#include "platform/qt/qt_scroll_requests.h"

#include "platform/win_window.h"

#include <QAbstractSlider>
#include <QProxyStyle>

namespace platform::qt {
namespace {

class TroughPages : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

QStyle* TroughPagesStyle() {
    // Made on the first call and never deleted: QWidget::setStyle takes no ownership, so the style
    // has to outlive the bars that use it.
    static auto* style = new TroughPages;
    return style;
}

int ScrollRequestOf(int action) {
    struct ActionRequest {
        int action;
        int request;
    };
    static constexpr ActionRequest kRequests[] = {
        {QAbstractSlider::SliderSingleStepSub, SB_LINEUP},
        {QAbstractSlider::SliderSingleStepAdd, SB_LINEDOWN},
        {QAbstractSlider::SliderPageStepSub, SB_PAGEUP},
        {QAbstractSlider::SliderPageStepAdd, SB_PAGEDOWN},
        {QAbstractSlider::SliderToMinimum, SB_TOP},
        {QAbstractSlider::SliderToMaximum, SB_BOTTOM},
        {QAbstractSlider::SliderMove, SB_THUMBTRACK},
    };
    for (const ActionRequest& r : kRequests)
        if (r.action == action)
            return r.request;
    // SliderNoAction ends up here. Callers test for a negative value, as 0 is a real request
    // (SB_LINEUP).
    return -1;
}

} // namespace platform::qt
