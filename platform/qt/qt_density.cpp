// The density of the screen a window shows on, as Qt reports it: the scale factor of the
// desktop (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, Xft.dpi, the Wayland output's scale).
#include "platform/messages/window_object.h"
#include "platform/qt/qt_window.h"
#include "platform/window_backend.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace platform::backend {
namespace {

// Beyond any screen made; it bounds the stores a wrong report could ask for.
constexpr double kMostRatio = 8.0;

double ScreenRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

} // namespace

int Dpi(const Window& w) {
    const double ratio =
        w.backend && w.backend->client ? w.backend->client->devicePixelRatioF() : ScreenRatio();
    return static_cast<int>(std::lround(std::clamp(ratio, 1.0, kMostRatio) * kLogicalDpi));
}

} // namespace platform::backend
