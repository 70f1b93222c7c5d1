// The Qt widgets of a window: a frame widget for the outer rectangle (a Qt window for a
// top-level window) holding the border, menu bar and scroll bars, and the client widget that
// presents the store and turns input into messages.
#pragma once

#include "platform/messages/window_object.h"

#include <QPointer>
#include <QScrollBar>
#include <QWidget>

class QMenuBar;

namespace platform::qt {

class ClientArea : public QWidget {
  public:
    ClientArea(HWND hwnd, QWidget* parent);
    HWND Hwnd() const { return hwnd_; }

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    HWND hwnd_;
};

class FrameWidget : public QWidget {
  public:
    FrameWidget(HWND hwnd, QWidget* parent, Qt::WindowFlags flags);
    HWND Hwnd() const { return hwnd_; }

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

  private:
    void ReportGeometry();
    HWND hwnd_;
};

// A window's own scroll bar: its actions become WM_VSCROLL / WM_HSCROLL, and it shows the
// position the program set, not where Qt would move it.
class ScrollBarWidget : public QScrollBar {
  public:
    ScrollBarWidget(HWND hwnd, int bar, QWidget* parent);

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    void Post(int code, int pos);
    void OnAction(int action);
    void OnReleased();
    int ProgramPosition() const;
    HWND hwnd_;
    int bar_;
};

// Input events to widgets (keys, mouse): messages for the window they belong to.
bool PostKeyEvent(QWidget* receiver, QKeyEvent* e);
void PostMouseEvent(ClientArea* area, QMouseEvent* e);
void PostWheelEvent(ClientArea* area, QWheelEvent* e);
// Sets up the object through which present requests reach the interface thread.
void StartPresenting();
// Runs the present requests queued so far (each asks Qt to repaint its area).
void RunScheduledPresents();
// Sets up the filter that holds input back from windows shut out by a modal loop.
void StartModalFilter();
// Draws the part of hwnd's store that the paint event asks for.
void PresentStore(ClientArea* area, QPaintEvent* e);

// Whether the layer is placing widgets itself (their resize events are not the window
// manager's).
bool PlacingWidgets();

// The scroll bar widget of a window's SB_VERT or SB_HORZ bar, or null.
QScrollBar* ScrollBarOf(HWND hwnd, int bar);
// The frame widget of a window (its Qt window for a top-level one), or null.
QWidget* FrameOf(HWND hwnd);

} // namespace platform::qt

namespace platform {

struct BackendWindow {
    QPointer<qt::FrameWidget> frame;
    QPointer<qt::ClientArea> client;
    QPointer<qt::ScrollBarWidget> bars[2];
    QPointer<QMenuBar> menuBar;
};

} // namespace platform
