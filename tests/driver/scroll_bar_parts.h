// Where the parts of a Qt scroll bar lie, for tests that click and drag them.
#pragma once

#include <QPoint>
#include <QStyle>

class QScrollBar;

namespace testdrv {

// The middle of a part of bar (an arrow, the channel on one side of the thumb, the thumb),
// in bar's coordinates, as its style lays it out now.
QPoint ScrollBarPartCentre(const QScrollBar* bar, QStyle::SubControl part);

} // namespace testdrv
