/*
 * Finds the Qt frame behind a top-level window to close it, resize it or read its title, and reads
 * pixels from a window's store under that store's lock.
 */
#include "platform/gdi/gdi_bridge.h"
#include "platform/gdi/window_surface.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_window_bridge.h"
#include "tests/driver/driver.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstring>

namespace testdrv {
namespace {

QWidget* TopFrame(HWND top) {
    QWidget* frame = platform::qt::FrameOf(top);
    if (!frame || !frame->isWindow()) {
        ADD_FAILURE() << "not a top-level window";
        return nullptr;
    }
    return frame;
}

} // namespace

void CloseByUser(HWND top) {
    if (QWidget* frame = TopFrame(top)) {
        QCloseEvent e;
        // Sent, not posted: the event lives on the stack and is handled before this returns.
        QCoreApplication::sendEvent(frame, &e);
    }
}

void ResizeByUser(HWND top, int clientWidth, int clientHeight) {
    QWidget* frame = TopFrame(top);
    if (!frame)
        return;
    // What the frame has beyond the client area: 620 over 600 gives 20, so asking for 300 makes
    // the frame 320.
    int menu = frame->height() - platform::qt::ClientWidget(top)->height();
    frame->resize(clientWidth, clientHeight + menu);
}

COLORREF Pixel(HWND hwnd, int x, int y) {
    auto store = platform::WindowStore(hwnd);
    if (!store)
        return CLR_INVALID;
    std::uint32_t palette[256];
    platform::SystemPaletteColors(palette);
    std::lock_guard<std::mutex> g(store->lock);
    if (x < 0 || y < 0 || x >= store->width || y >= store->height)
        return CLR_INVALID;
    std::uint32_t v;
    if (store->bitsPerPixel == 8) {
        v = palette[store->Row(y)[x]];
    } else {
        // Any depth but 8 is read as four bytes a pixel.
        std::memcpy(&v, store->Row(y) + static_cast<std::size_t>(x) * 4, 4);
    }
    // Red moves from the third byte to the lowest: 0xFF8000 becomes COLORREF 0x0080FF.
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

std::string Title(HWND top) {
    QWidget* frame = TopFrame(top);
    return frame ? frame->windowTitle().toStdString() : std::string();
}

} // namespace testdrv
