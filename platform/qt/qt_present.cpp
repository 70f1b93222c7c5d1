// Presenting stores: GDI reports changed rectangles from any thread; they are merged per
// window and handed to the interface thread as one queued call, which asks Qt to repaint
// that part of the client widget. The paint copies just that part out under the store lock.
#include "platform/gdi/gdi_bridge.h"
#include "platform/qt/qt_window.h"
#include "platform/window_backend.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

#include <atomic>
#include <cstring>

namespace platform::qt {
namespace {

// Lives on the interface thread; queued calls to it run there.
std::atomic<QObject*> presenter{nullptr};

void PresentNow(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    if (!w)
        return;
    RECT r;
    {
        std::lock_guard<std::mutex> g(w->presentLock);
        r = w->presentRect;
        w->presentPending = false;
    }
    if (w->backend && w->backend->client)
        w->backend->client->update(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

// The part `area` of the store as an image; pixels beyond the store are white.
QImage CopyOut(PixelStore& s, const QRect& area) {
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    std::uint32_t palette[256];
    if (s.bitsPerPixel == 8)
        SystemPaletteColors(palette);
    std::lock_guard<std::mutex> g(s.lock);
    QRect inside = area.intersected(QRect(0, 0, s.width, s.height));
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const std::uint8_t* src = s.Row(y);
        auto* dst = reinterpret_cast<std::uint32_t*>(image.scanLine(y - area.top()));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            std::uint32_t v;
            if (s.bitsPerPixel == 8)
                v = palette[src[x]];
            else
                std::memcpy(&v, src + static_cast<std::size_t>(x) * 4, 4);
            dst[x - area.left()] = 0xFF000000u | v;
        }
    }
    return image;
}

} // namespace

void PresentStore(ClientArea* area, QPaintEvent* e) {
    auto w = LookupWindow(area->Hwnd());
    QPainter p(area);
    if (!w || !w->store) {
        p.fillRect(e->rect(), Qt::white);
        return;
    }
    QRect r = e->rect();
    p.drawImage(r.topLeft(), CopyOut(*w->store, r));
}

void StartPresenting() {
    presenter.store(new QObject);
}

void RunScheduledPresents() {
    if (QObject* target = presenter.load())
        QCoreApplication::sendPostedEvents(target, QEvent::MetaCall);
}

} // namespace platform::qt

namespace platform::backend {

void SchedulePresent(HWND hwnd) {
    if (QObject* target = qt::presenter.load())
        QMetaObject::invokeMethod(
            target, [hwnd] { qt::PresentNow(hwnd); }, Qt::QueuedConnection);
}

} // namespace platform::backend
