// The "STATIC" class over a QLabel: text aligned left or centred, wrapped at word breaks as
// the platform's static text is, or an icon resource.
#include "platform/control_backend.h"
#include "platform/gdi/gdi_bridge.h"
#include "platform/qt/qt_control_widget.h"
#include "platform/win_controls.h"
#include "platform/win_gdi.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <cstdlib>
#include <vector>

namespace platform {
namespace {

// The icon an SS_ICON control's text names: "#105" is resource 105, anything else a name.
HICON NamedIcon(HINSTANCE instance, const char* name) {
    if (!name || !*name)
        return nullptr;
    if (name[0] != '#')
        return LoadIconA(instance, name);
    char* end = nullptr;
    long id = std::strtol(name + 1, &end, 10);
    // The whole rest of the text must be a number that fits a 16-bit resource id: "#12x" stops at
    // the x, a bare "#" gives 0, and "#70000" is above 65535, so all three yield no icon.
    if (*end != '\0' || id <= 0 || id > 0xFFFF)
        return nullptr;
    return LoadIconA(instance, MAKEINTRESOURCEA(id));
}

QPixmap IconPixmap(HICON icon) {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
    // The size test comes before the copy because the loops below index argb up to width * height
    // - 1 without further checks.
    if (!icon || !IconImage(icon, &width, &height, &argb) ||
        argb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return {};
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, argb[static_cast<std::size_t>(y) * width + x]);
    return QPixmap::fromImage(image);
}

LRESULT CreateStatic(HWND hwnd, const CREATESTRUCTA& cs) {
    QWidget* client = qt::ClientWidget(hwnd);
    // Answering WM_CREATE with -1 makes the creation of the window fail.
    if (!client)
        return -1;
    auto* label = new QLabel(client);
    // The masked bits hold one number, not separate flags: SS_ICON is 3 and SS_CENTER is 1, so a
    // bit test for SS_CENTER would also match icons. Hence the comparisons with ==.
    UINT type = static_cast<UINT>(cs.style) & SS_TYPEMASK;
    if (type == SS_ICON) {
        label->setPixmap(IconPixmap(NamedIcon(cs.hInstance, cs.lpszName)));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    } else {
        // Without this, QLabel guesses the format and would render text that looks like markup as
        // rich text.
        label->setTextFormat(Qt::PlainText);
        label->setText(qt::FromPlatformText(cs.lpszName));
        label->setWordWrap(true);
        label->setAlignment((type == SS_CENTER ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    }
    qt::AttachControlWidget(hwnd, label);
    return 0;
}

void SetStaticText(HWND hwnd, const char* text) {
    auto* label = qt::ControlWidget<QLabel>(hwnd);
    // QLabel holds either text or a pixmap, and setText drops the pixmap, so a label that shows an
    // icon keeps it and ignores the new text.
    if (label && label->pixmap().isNull())
        label->setText(qt::FromPlatformText(text));
}

} // namespace

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return CreateStatic(hwnd, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_SETTEXT:
        SetStaticText(hwnd, reinterpret_cast<const char*>(lParam));
        // Leaves the switch instead of returning, so DefControlProc also sees the new text.
        break;
    }
    return qt::DefControlProc(hwnd, message, wParam, lParam);
}

} // namespace platform
