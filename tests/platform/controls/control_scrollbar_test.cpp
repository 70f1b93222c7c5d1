// "SCROLLBAR" controls: range and position through the SB_CTL functions, and what clicks,
// keys and drags report (WM_HSCROLL with the control's handle) while the thumb stays where the
// program put it.
#include "tests/driver/scroll_bar_parts.h"
#include "tests/platform/controls/control_test_support.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

using namespace controltest;
using testdrv::Pump;

namespace {

// Puts a horizontal bar with range 0 to 60 on the parent, and drives it by Qt mouse events or keys
// while reading the outcome from the messages, from the position functions and from the widget.
class ControlScrollBar : public ControlTest {
  protected:
    void SetUp() override {
        ControlTest::SetUp();
        bar_ = NewControl(top_, "SCROLLBAR", nullptr, SBS_HORZ, {20, 80, 180, 97}, 1060);
        SetScrollRange(bar_, SB_CTL, 0, 60, FALSE);
        // Halfway along the range, so there is track to click on both sides of the thumb and a
        // move either way would show.
        SetScrollPos(bar_, SB_CTL, 30, TRUE);
        widget_ = WidgetOf<QScrollBar>(bar_);
        // A fatal failure in SetUp keeps the test body from running, so the tests use widget_
        // without checking it.
        ASSERT_NE(widget_, nullptr);
        testdrv::ClearRecords();
    }

    // In the widget's own coordinates, as Mouse expects them.
    QPoint PartCenter(QStyle::SubControl part) const {
        return testdrv::ScrollBarPartCentre(widget_, part);
    }

    // Hands the event straight to the bar's widget and returns once it is handled. The button that
    // changed is the left one each time; buttons says what is held after the event, so a release
    // passes Qt::NoButton.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), QPointF(widget_->mapToGlobal(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(widget_, &e);
    }

    // (request, position) of every WM_HSCROLL the parent got from the bar.
    std::vector<std::pair<int, int>> Requests() {
        std::vector<std::pair<int, int>> out;
        for (const Notice& n : Notices(top_, WM_HSCROLL)) {
            EXPECT_EQ(n.control, bar_);
            // For WM_HSCROLL the low word is the request and the high word the position, so they
            // arrive in the notice's id and code fields.
            out.emplace_back(n.id, n.code);
        }
        return out;
    }

    HWND bar_ = nullptr;
    QScrollBar* widget_ = nullptr;
};

// Setting 99 stops at the maximum of 60, and the later range of 0 to 10 pulls that 60 down to 10.
TEST_F(ControlScrollBar, RangeAndPositionAreTheProgramsAndClamped) {
    int min = -1;
    int max = -1;
    EXPECT_TRUE(GetScrollRange(bar_, SB_CTL, &min, &max));
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 60);
    EXPECT_EQ(SetScrollPos(bar_, SB_CTL, 99, TRUE), 30) << "returns the previous position";
    EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 60);
    SetScrollRange(bar_, SB_CTL, 0, 10, FALSE);
    EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 10) << "a smaller range pulls the position in";
    EXPECT_EQ(widget_->value(), 10) << "and the thumb shows it";
}

// Each click gives two messages, the request and then SB_ENDSCROLL, both with position 0. The
// program does not answer them here, so position and thumb must still be at 30.
TEST_F(ControlScrollBar, ClicksReportRequestsAndLeaveTheThumb) {
    struct Case {
        QStyle::SubControl part;
        int request;
    };
    const Case cases[] = {
        {QStyle::SC_ScrollBarSubLine, SB_LINELEFT},
        {QStyle::SC_ScrollBarAddLine, SB_LINERIGHT},
        {QStyle::SC_ScrollBarSubPage, SB_PAGELEFT},
        {QStyle::SC_ScrollBarAddPage, SB_PAGERIGHT},
    };
    for (const Case& c : cases) {
        testdrv::ClearRecords();
        QPoint at = PartCenter(c.part);
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
        Pump();
        EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{c.request, 0}, {SB_ENDSCROLL, 0}}))
            << c.request;
        EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 30) << c.request;
        EXPECT_EQ(widget_->value(), 30) << c.request << ": only the program moves the thumb";
    }
}

// Keys are given to the top window but reach the bar through the focus, which is why both the
// handle's focus and the widget's are checked first. Up and Down count as left and right on this
// horizontal bar.
TEST_F(ControlScrollBar, KeysOnTheFocusedBarReportRequestsAndLeaveTheThumb) {
    SetFocus(bar_);
    Pump();
    EXPECT_EQ(GetFocus(), bar_);
    EXPECT_TRUE(widget_->hasFocus()) << "the bar's widget takes the keys";
    const std::pair<int, int> cases[] = {
        {VK_LEFT, SB_LINELEFT},  {VK_RIGHT, SB_LINERIGHT}, {VK_UP, SB_LINELEFT},
        {VK_DOWN, SB_LINERIGHT}, {VK_PRIOR, SB_PAGELEFT},  {VK_NEXT, SB_PAGERIGHT},
        {VK_HOME, SB_TOP},       {VK_END, SB_BOTTOM},
    };
    for (auto [key, request] : cases) {
        testdrv::ClearRecords();
        testdrv::Key(top_, key);
        Pump();
        EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{request, 0}, {SB_ENDSCROLL, 0}}))
            << key;
        EXPECT_EQ(widget_->value(), 30) << key;
    }
}

TEST_F(ControlScrollBar, DragTracksTheThumbThenReportsWhereItEnded) {
    QPoint at = PartCenter(QStyle::SC_ScrollBarSlider);
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    // Four moves of 10 pixels each, all to the right, so the tracked positions have to grow.
    for (int dx = 10; dx <= 40; dx += 10)
        Mouse(QEvent::MouseMove, at + QPoint(dx, 0), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at + QPoint(40, 0), Qt::NoButton);
    Pump();
    std::vector<std::pair<int, int>> got = Requests();
    // At least one tracking message must come before the closing pair, or the loop below would
    // check nothing.
    ASSERT_GE(got.size(), 3u);
    int last = 30;
    // Stops before the last two entries, which are SB_THUMBPOSITION and SB_ENDSCROLL. Writing i +
    // 2 on the left avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 2 < got.size(); ++i) {
        EXPECT_EQ(got[i].first, SB_THUMBTRACK);
        EXPECT_GT(got[i].second, last) << "each step further right";
        last = got[i].second;
    }
    // The final position repeats the last one tracked, so a program that acts only on the release
    // gets the same value.
    EXPECT_EQ(got[got.size() - 2], std::make_pair(SB_THUMBPOSITION, last));
    EXPECT_EQ(got.back(), std::make_pair(SB_ENDSCROLL, 0));
    EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 30) << "the program has not moved it";
    EXPECT_EQ(widget_->value(), 30) << "released, the thumb shows the program's position";
}

} // namespace
