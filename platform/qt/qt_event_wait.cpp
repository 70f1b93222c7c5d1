// The Qt side of the message loop: handling Qt events, waiting for them, and waking the
// wait from other threads.
#include "platform/qt/qt_app.h"
#include "platform/qt/qt_window.h"
#include "platform/window_backend.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <atomic>
#include <chrono>

namespace platform::backend {
namespace {

// A command that keeps the interface thread from the loop still shows what it draws, at
// this pace.
constexpr auto kPresentInterval = std::chrono::milliseconds(40);

// Atomic because Wake reads it from other threads. It stays null until Start, and until then Wake
// does nothing.
std::atomic<QAbstractEventDispatcher*> dispatcher{nullptr};
// When event handling last began or ended; KeepPresenting counts its interval from here.
std::chrono::steady_clock::time_point lastEvents;
int handlingEvents = 0; // nesting of our calls into Qt's event processing

// Scope guard around calls into Qt's event processing. While one lives, KeepPresenting returns at
// once, and the stamp on leaving makes it wait a full interval afterwards. A copy would lower the
// count twice, so copying is deleted.
class HandlingEvents {
  public:
    HandlingEvents() {
        ++handlingEvents;
        lastEvents = std::chrono::steady_clock::now();
    }
    ~HandlingEvents() {
        --handlingEvents;
        lastEvents = std::chrono::steady_clock::now();
    }
    HandlingEvents(const HandlingEvents&) = delete;
    HandlingEvents& operator=(const HandlingEvents&) = delete;
};
QTimer* waitTimer = nullptr;
std::atomic<int> screenWidth{0};
std::atomic<int> screenHeight{0};

// Caches the primary screen's size for ScreenSize, or 1024 by 768 when there is no screen.
void NoteScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect g = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    screenWidth = g.width();
    screenHeight = g.height();
}

} // namespace

void Start() {
    qt::EnsureApplication();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Comes after EnsureApplication, since the thread's dispatcher exists only once the
    // application does.
    dispatcher = QAbstractEventDispatcher::instance();
    waitTimer = new QTimer;
    waitTimer->setSingleShot(true);
    NoteScreen();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        QObject::connect(screen, &QScreen::geometryChanged, [] { NoteScreen(); });
    qt::StartPresenting();
    qt::StartModalFilter();
}

void ProcessPending() {
    HandlingEvents scope;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Zero handles what is pending and returns, a positive timeout bounds the wait, and a negative one
// waits until something happens.
void WaitForEvents(int timeoutMs) {
    if (timeoutMs == 0) {
        ProcessPending();
        return;
    }
    HandlingEvents scope;
    // No slot is connected: the timer's expiry is itself the event that ends the wait.
    if (timeoutMs > 0)
        waitTimer->start(timeoutMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Another event may have ended the wait first; a timer left running would cut a later wait
    // short.
    waitTimer->stop();
}

void KeepPresenting() {
    if (handlingEvents > 0 || std::chrono::steady_clock::now() - lastEvents < kPresentInterval)
        return;
    HandlingEvents scope;
    qt::RunScheduledPresents();
    // Delivers posted update requests alone, so widgets repaint without input or timers being
    // handled in the middle of a command.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void Wake() {
    if (QAbstractEventDispatcher* d = dispatcher.load())
        d->wakeUp();
}

void ScreenSize(int* width, int* height) {
    *width = screenWidth;
    *height = screenHeight;
}

} // namespace platform::backend
