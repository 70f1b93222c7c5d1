// Presenting stores: GDI reports changed rectangles (in the store's device pixels) from any
// thread; they are merged per window and handed to the interface thread as one queued call,
// which asks Qt to repaint the logical part of the client widget that covers them. The paint
// copies just that part out under the store lock, at the store's density.
#include "platform/gdi/gdi_bridge.h"
#include "platform/gdi/gdi_density.h"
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

int StoreDpi(PixelStore& s) {
    std::lock_guard<std::mutex> g(s.lock);
    return s.dpi;
}

// The store's device pixels under the logical rectangle r, and the density they are at.
QRect DeviceRect(PixelStore& s, const QRect& r, int* dpi) {
    *dpi = StoreDpi(s);
    const auto left = static_cast<int>(gdi::ToDevice(r.left(), *dpi));
    const auto top = static_cast<int>(gdi::ToDevice(r.top(), *dpi));
    const auto right = static_cast<int>(gdi::ToDevice(r.right() + 1LL, *dpi));
    const auto bottom = static_cast<int>(gdi::ToDevice(r.bottom() + 1LL, *dpi));
    return QRect(left, top, right - left, bottom - top);
}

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
    if (!w->backend || !w->backend->client || !w->store)
        return;
    const RECT logical = gdi::LogicalCover(r, StoreDpi(*w->store));
    w->backend->client->update(QRect(logical.left, logical.top, logical.right - logical.left,
                                     logical.bottom - logical.top));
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
    int dpi = kLogicalDpi;
    const QRect device = DeviceRect(*w->store, e->rect(), &dpi);
    QImage image = CopyOut(*w->store, device);
    const double ratio = static_cast<double>(dpi) / kLogicalDpi;
    image.setDevicePixelRatio(ratio);
    p.drawImage(QPointF(device.left() / ratio, device.top() / ratio), image);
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
