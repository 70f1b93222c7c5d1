// The widgets of windows: building, placing, showing and deleting them.
#include "platform/gdi/gdi_bridge.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_window_bridge.h"
#include "platform/window/window_geometry.h"
#include "platform/window_backend.h"

#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QSignalBlocker>

#include <algorithm>

namespace platform::qt {
namespace {

bool placing = false;

// Our own placement of a window's widgets is not a move by the window manager.
class PlacingScope {
  public:
    // Remembers the outer value so that scopes can nest: when an inner one ends, placing stays
    // true until the outermost has finished.
    PlacingScope() : outer_(placing) { placing = true; }
    ~PlacingScope() { placing = outer_; }
    PlacingScope(const PlacingScope&) = delete;
    PlacingScope& operator=(const PlacingScope&) = delete;

  private:
    bool outer_;
};

} // namespace

bool PlacingWidgets() {
    return placing;
}

} // namespace platform::qt

namespace platform::backend {
namespace {

Qt::WindowFlags TopLevelFlags(const Window& w) {
    if ((w.style & WS_POPUP) && !(w.style & WS_CAPTION))
        return Qt::Window | Qt::FramelessWindowHint;
    // CustomizeWindowHint turns off Qt's default title bar buttons, so the window gets just those
    // its style bits ask for.
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (w.style & WS_SYSMENU)
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (w.style & WS_MINIMIZEBOX)
        f |= Qt::WindowMinimizeButtonHint;
    if (w.style & WS_MAXIMIZEBOX)
        f |= Qt::WindowMaximizeButtonHint;
    return f;
}

void SetIcon(const Window& w, QWidget* frame) {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
    if (!w.cls->icon || !IconImage(w.cls->icon, &width, &height, &argb) || width <= 0 ||
        height <= 0 || argb.size() < static_cast<std::size_t>(width) * height)
        return;
    // This image only refers to argb's memory, which is freed on return; copy() below gives the
    // icon pixels of its own.
    QImage image(reinterpret_cast<const uchar*>(argb.data()), width, height, width * 4,
                 QImage::Format_ARGB32);
    frame->setWindowIcon(QIcon(QPixmap::fromImage(image.copy())));
}

void AddMenuBar(Window& w, BackendWindow& b) {
    QMenuBar* bar = qt::CreateMenuBar(w.self, w.menu);
    if (!bar) {
        // Forgets a handle that names no menu, so the window does not go on claiming a bar that
        // was never built.
        w.menu = nullptr;
        return;
    }
    bar->setParent(b.frame);
    bar->setFixedHeight(kMenuBarHeight);
    // Needed after setParent, which hides a widget. The frame now owns the bar and deletes it with
    // itself.
    bar->show();
    b.menuBar = bar;
}

QWidget* FocusTarget(const Window& w, const BackendWindow& b) {
    if (!w.IsChild())
        return b.frame;
    // A control's own widget inside the client area takes the focus in its place.
    for (QWidget* child : b.client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->focusPolicy() != Qt::NoFocus)
            return child;
    return b.client;
}

void PlaceTopLevel(const Window& w, QWidget* frame, const QRect& rect) {
    Insets d = DecorationInsets(w);
    if (!(w.style & WS_THICKFRAME) && !w.maximized) { // no sizing border: a fixed size
        frame->setFixedSize(rect.size());
    } else {
        // minTrack measures the outer window while Qt's minimum size leaves out the decorations: a
        // minimum of 200 with insets of 4 on both sides becomes 192.
        frame->setMinimumSize(std::max(0, static_cast<int>(w.minTrack.x) - d.left - d.right),
                              std::max(0, static_cast<int>(w.minTrack.y) - d.top - d.bottom));
    }
    if (frame->geometry() != rect)
        frame->setGeometry(rect);
}

} // namespace

// A child's frame goes inside its parent's client widget, so creation fails if the parent has
// none. A top-level frame is parented to its owner's frame, or to nothing when there is no owner.
bool Create(Window& w) {
    QWidget* parent = nullptr;
    Qt::WindowFlags flags;
    if (w.IsChild()) {
        parent = qt::ClientWidget(w.parent);
        if (!parent)
            return false;
    } else {
        parent = qt::FrameOf(w.owner);
        flags = TopLevelFlags(w);
    }
    // Must be set before the calls below: SyncScrollBar, SetTitle and SetEnabled find the widgets
    // through w.backend and do nothing without it.
    w.backend.reset(new BackendWindow);
    BackendWindow* b = w.backend.get();
    b->frame = new qt::FrameWidget(w.self, parent, flags);
    b->client = new qt::ClientArea(w.self, b->frame);
    if (HasMenuBar(w))
        AddMenuBar(w, *b);
    for (int bar : {SB_HORZ, SB_VERT})
        if (w.bars[bar].shown)
            SyncScrollBar(w, bar);
    if (!w.IsChild()) {
        SetIcon(w, b->frame);
        SetTitle(w);
    }
    SetEnabled(w);
    return true;
}

void Destroy(Window& w) {
    if (!w.backend)
        return;
    // Qt deletes the whole tree under the frame: client, bars, menu bar and the frames of child
    // windows. The QPointers of those children become null, so their own Destroy later deletes
    // nothing twice.
    delete w.backend->frame.data();
    w.backend.reset();
}

void Layout(Window& w) {
    BackendWindow* b = w.backend.get();
    if (!b || !b->frame)
        return;
    // Covers all the setGeometry calls below, whose resize and move events can arrive before the
    // calls return.
    qt::PlacingScope scope;
    Insets d = DecorationInsets(w);
    Insets in = InnerInsets(w);
    // outer includes the decorations and Qt's geometry does not: an outer width of 400 with insets
    // of 4 and 4 gives a frame 392 wide, starting 4 further right.
    int frameWidth = std::max(0, Width(w.outer) - d.left - d.right);
    int frameHeight = std::max(0, Height(w.outer) - d.top - d.bottom);
    QRect rect(w.outer.left + d.left, w.outer.top + d.top, frameWidth, frameHeight);
    if (w.IsChild()) {
        if (b->frame->geometry() != rect)
            b->frame->setGeometry(rect);
    } else {
        PlaceTopLevel(w, b->frame, rect);
    }
    int width = w.clientWidth;
    int height = w.clientHeight;
    b->client->setGeometry(in.left, in.top, width, height);
    if (b->menuBar)
        b->menuBar->setGeometry(0, 0, frameWidth, kMenuBarHeight);
    // The bars lie against the client's right and bottom edges: with in.left 2 and a client width
    // of 300, the vertical bar starts at x = 302.
    if (b->bars[SB_VERT])
        b->bars[SB_VERT]->setGeometry(in.left + width, in.top, kScrollBarWidth, height);
    if (b->bars[SB_HORZ])
        b->bars[SB_HORZ]->setGeometry(in.left, in.top + height, width, kScrollBarWidth);
}

void Show(Window& w, int command) {
    BackendWindow* b = w.backend.get();
    if (!b || !b->frame)
        return;
    QWidget* frame = b->frame;
    // Read before any show call, which would make it true for a new window as well.
    bool wasVisible = frame->isVisible();
    if (command == SW_HIDE) {
        frame->hide();
        return;
    }
    // Children are shown without being raised or activated.
    if (w.IsChild()) {
        frame->show();
        return;
    }
    if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED) {
        frame->showMinimized();
        return;
    }
    // A maximized popup covers the full screen; other maximized windows leave that size to the
    // window manager.
    if (w.maximized && (w.style & WS_POPUP))
        frame->showFullScreen();
    else if (w.maximized)
        frame->showMaximized();
    else if (frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
        frame->showNormal();
    else
        frame->show();
    if (wasVisible)
        frame->raise(); // a new window comes up on top anyway
    frame->activateWindow();
}

void SetTitle(Window& w) {
    if (w.backend && w.backend->frame)
        w.backend->frame->setWindowTitle(QString::fromUtf8(w.text.c_str()));
}

// Top-level windows are skipped here, so Qt goes on delivering their events; the mouse code checks
// the enabled state itself before posting.
void SetEnabled(Window& w) {
    if (w.IsChild() && w.backend && w.backend->frame)
        w.backend->frame->setEnabled(w.enabled);
}

void SyncScrollBar(Window& w, int bar) {
    BackendWindow* b = w.backend.get();
    if (!b || !b->frame)
        return;
    const ScrollState& s = w.bars[bar];
    if (!b->bars[bar]) {
        // The widget is made when the bar is first shown. After that it is only hidden, never
        // deleted, until the frame goes.
        if (!s.shown)
            return;
        b->bars[bar] = new qt::ScrollBarWidget(w.self, bar, b->frame);
    }
    qt::ScrollBarWidget* widget = b->bars[bar];
    // Keeps the program's own update from being signalled like a scroll by the user.
    QSignalBlocker block(widget);
    // The range goes first because setValue clamps to the current one: moving from 0..100 to
    // 0..500 with position 300, the other order would leave the thumb at 100.
    widget->setRange(s.min, s.max);
    widget->setValue(s.pos);
    widget->setVisible(s.shown);
}

void Focus(Window& w) {
    BackendWindow* b = w.backend.get();
    if (!b || !b->frame)
        return;
    QWidget* target = FocusTarget(w, *b);
    QWidget* top = target->window();
    // A widget gets keys only while its window is active, so a visible, inactive window is
    // activated before setFocus.
    if (top->isVisible() && !top->isActiveWindow())
        top->activateWindow();
    target->setFocus(Qt::OtherFocusReason);
}

} // namespace platform::backend

namespace platform {

void BackendWindowDeleter::operator()(BackendWindow* backend) const {
    // Frees the record only. Its QPointers do not own the widgets, which Destroy deletes through
    // the frame beforehand.
    delete backend;
}

} // namespace platform
