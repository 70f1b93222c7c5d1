// What the window bars and the scroll bar control share: trough clicks that page, and the
// request code of each Qt slider action.
#pragma once

class QStyle;

namespace platform::qt {

// A style under which a click in the trough pages, whatever the desktop's style would do.
QStyle* TroughPagesStyle();

// The SB_* request of a QAbstractSlider action (the vertical names; the horizontal ones
// share their values), or -1 for an action that asks for nothing.
int ScrollRequestOf(int action);

} // namespace platform::qt
