#include "platform/icon_resource.h"

#include "platform/gdi/gdi_blend.h"
#include "platform/gdi/gdi_bridge.h"
#include "platform/gdi/gdi_density.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/gdi_surface.h"
#include "platform/tables/resource_registry.h"

#include <vector>

namespace platform {

namespace {

constexpr int kMaxIconSide = 256;

ResourceRegistry<HICON>& IconResources() {
    static ResourceRegistry<HICON> registry;
    return registry;
}

// The stock application icon: a small window with a blue title bar.
HICON MakeApplicationIcon() {
    constexpr int kSide = 32;
    // Pixels start fully transparent, so the margin around the window shows what lies beneath. The
    // frame covers columns 2 to 29 and rows 3 to 28, with the title bar in rows 4 to 8.
    std::vector<std::uint32_t> pixels(kSide * kSide, 0);
    for (int y = 3; y < 29; ++y)
        for (int x = 2; x < 30; ++x) {
            const bool border = y == 3 || y == 28 || x == 2 || x == 29;
            const std::uint32_t inside = y < 9 ? 0xFF000080 : 0xFFFFFFFF;
            pixels[y * kSide + x] = border ? 0xFF000000 : inside;
        }
    HICON icon = CreateIconFromPixels(kSide, kSide, pixels.data());
    // LoadIconA keeps this handle in a static, so DestroyIcon must not remove the icon.
    gdi::Icons().Get(FromHandle(icon))->shared = true;
    return icon;
}

// Blends the icon over the device pixels of area (clipped to s), each taking the icon pixel
// nearest to it: the icon as it is at 96 dpi, scaled on a dense surface.
RECT BlendIcon(const gdi::Surface& s, const gdi::Icon& icon, const gdi::Area& area) {
    RECT clipped{};
    if (!gdi::ClipArea(s, area, &clipped))
        return clipped;
    const long long areaWidth = area.right - area.left;
    const long long areaHeight = area.bottom - area.top;
    gdi::RowWriter writer(s);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(clipped.right - clipped.left));
    std::vector<std::uint32_t> scratch;
    for (int ty = clipped.top; ty < clipped.bottom; ++ty) {
        const long long iy = (ty - area.top) * icon.height / areaHeight;
        const std::uint32_t* src = icon.argb.data() + static_cast<std::size_t>(iy) * icon.width;
        for (int tx = clipped.left; tx < clipped.right; ++tx)
            row[static_cast<std::size_t>(tx - clipped.left)] =
                src[(tx - area.left) * icon.width / areaWidth];
        gdi::BlendRow(s, writer, clipped.left, ty, clipped.right - clipped.left, row.data(),
                      scratch);
    }
    return clipped;
}

} // namespace

HICON CreateIconFromPixels(int width, int height, const std::uint32_t* argb) {
    if (!argb || width < 1 || height < 1 || width > kMaxIconSide || height > kMaxIconSide)
        return nullptr;
    auto icon = std::make_shared<gdi::Icon>();
    icon->width = width;
    icon->height = height;
    // The pixels are copied, so the caller's array need not outlive the call. The side limit above
    // keeps this to at most 256 * 256 = 65536 values.
    icon->argb.assign(argb, argb + static_cast<std::size_t>(width) * height);
    return ToHandle<HICON>(gdi::Icons().Add(std::move(icon)));
}

void RegisterIconResource(int id, HICON icon) {
    auto object = gdi::Icons().Get(FromHandle(icon));
    if (!object)
        return;
    // Set before registering, so that an icon found through the registry is already protected from
    // DestroyIcon. An unknown handle is ignored.
    object->shared = true;
    IconResources().Register(id, icon);
}

bool IconImage(HICON icon, int* width, int* height, std::vector<std::uint32_t>* argb) {
    auto object = gdi::Icons().Get(FromHandle(icon));
    if (!object)
        return false;
    *width = object->width;
    *height = object->height;
    *argb = object->argb;
    return true;
}

} // namespace platform

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
    // The stock icon answers only a null instance and is built on the first such request.
    // Everything else is looked up by name alone, without regard to the instance.
    if (name == IDI_APPLICATION && !instance) {
        static const HICON application = platform::MakeApplicationIcon();
        return application;
    }
    return platform::IconResources().Find(name);
}

BOOL DestroyIcon(HICON icon) {
    auto& icons = platform::gdi::Icons();
    auto object = icons.Get(platform::FromHandle(icon));
    if (!object)
        return FALSE;
    // A shared icon stays in the table, yet the call still reports success.
    if (!object->shared)
        icons.Remove(platform::FromHandle(icon));
    return TRUE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
    using namespace platform::gdi;
    auto object = Icons().Get(platform::FromHandle(icon));
    Target target;
    if (!object || !TargetOf(hdc, &target))
        return FALSE;
    RECT changed{};
    {
        TargetLock lock(target);
        const Surface s = target.Describe();
        changed =
            platform::BlendIcon(s, *object,
                                DeviceArea(s.dpi, x, y, static_cast<long long>(x) + object->width,
                                           static_cast<long long>(y) + object->height));
    }
    target.Changed(changed);
    return TRUE;
}
