// InvalidateRect, ValidateRect, GetUpdateRect, UpdateWindow, BeginPaint/EndPaint and
// GetDC/GetDevicePixelDC/ReleaseDC. The update region is kept as its bounding rectangle.
#include "platform/window/window_paint.h"

#include "platform/gdi/gdi_bridge.h"
#include "platform/messages/message_loop_internal.h"
#include "platform/messages/ui_thread_internal.h"

#include <algorithm>

namespace platform {
namespace {

// Painting works from one pending rectangle per window, guarded by paintLock. AddUpdate grows it
// and requests a paint, ValidateRect cuts it, and BeginPaint takes it over and clears it. Drawing
// contexts are handed out alongside: a window's own DC is reused, while others are listed under
// dcLock until they are released or the window's DCs are freed. Procedures are called with
// paintLock released, because they call back into these functions.
bool IsEmpty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

RECT Intersect(const RECT& a, const RECT& b) {
    // Rectangles that do not overlap give left >= right or top >= bottom, which IsEmpty
    // recognises, so no separate test is needed.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

RECT Union(const RECT& a, const RECT& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

RECT ClientBounds(const Window& w) {
    return {0, 0, w.clientWidth, w.clientHeight};
}

// What is left of the update rectangle u after validating v, as a rectangle: v must span u
// in one direction to cut it; otherwise u stays (it still bounds what is left).
RECT Subtract(const RECT& u, const RECT& v) {
    RECT cut = Intersect(u, v);
    if (IsEmpty(cut))
        return u;
    RECT r = u;
    // Validating {0, 0, 100, 40} in {0, 0, 100, 100} leaves {0, 40, 100, 100}. A strip from 30 to
    // 60 touches neither edge, so nothing is cut. When v covers u entirely, top moves down to
    // bottom and the result is empty.
    if (cut.left == u.left && cut.right == u.right) {
        if (cut.top == u.top)
            r.top = cut.bottom;
        else if (cut.bottom == u.bottom)
            r.bottom = cut.top;
    } else if (cut.top == u.top && cut.bottom == u.bottom) {
        if (cut.left == u.left)
            r.left = cut.right;
        else if (cut.right == u.right)
            r.right = cut.left;
    }
    return r;
}

// Tells DefWindowProcA which area a WM_ERASEBKGND sent by BeginPaint should fill.
class ErasingScope {
  public:
    // The area is borrowed, not copied, so it has to outlive this scope; the destructor clears the
    // pointer on every way out.
    ErasingScope(Window& w, const RECT* area) : w_(w) { w_.erasing = area; }
    ~ErasingScope() { w_.erasing = nullptr; }
    ErasingScope(const ErasingScope&) = delete;
    ErasingScope& operator=(const ErasingScope&) = delete;

  private:
    Window& w_;
};

HDC TrackedDC(Window& w, bool devicePixels = false) {
    HDC hdc = NewWindowDC(w.self, devicePixels);
    if (hdc) {
        std::lock_guard<std::mutex> g(w.dcLock);
        // Recording the DC is what allows ReleaseTracked to accept it later and FreeWindowDCs to
        // free it if the program never does.
        w.dcs.push_back(hdc);
    }
    return hdc;
}

bool ReleaseTracked(Window& w, HDC hdc) {
    {
        std::lock_guard<std::mutex> g(w.dcLock);
        auto it = std::find(w.dcs.begin(), w.dcs.end(), hdc);
        // A handle that is not listed is refused, so releasing the same DC twice does not free it
        // twice.
        if (it == w.dcs.end())
            return false;
        w.dcs.erase(it);
    }
    FreeWindowDC(hdc);
    return true;
}

// Screen DCs from GetDC(NULL), until ReleaseDC(NULL, ...).
std::mutex screenDcLock;
// These belong to no window, so they need a list and a lock of their own.
std::vector<HDC> screenDcs;

HDC NewScreenDC() {
    HDC hdc = NewWindowDC(nullptr);
    if (hdc) {
        std::lock_guard<std::mutex> g(screenDcLock);
        screenDcs.push_back(hdc);
    }
    return hdc;
}

bool ReleaseScreenDC(HDC hdc) {
    {
        std::lock_guard<std::mutex> g(screenDcLock);
        auto it = std::find(screenDcs.begin(), screenDcs.end(), hdc);
        if (it == screenDcs.end())
            return false;
        screenDcs.erase(it);
    }
    FreeWindowDC(hdc);
    return true;
}

} // namespace

void AddUpdate(Window& w, const RECT* rect, bool erase) {
    // A null rectangle means the whole client area. Anything outside the client area is cut off,
    // and if nothing remains no paint is requested.
    RECT r = rect ? Intersect(*rect, ClientBounds(w)) : ClientBounds(w);
    if (IsEmpty(r))
        return;
    {
        std::lock_guard<std::mutex> g(w.paintLock);
        // The union is a bounding box: {0, 0, 10, 10} and {90, 90, 100, 100} become {0, 0, 100,
        // 100}, so the area between them is repainted too.
        w.update = w.hasUpdate ? Union(w.update, r) : r;
        w.hasUpdate = true;
        // Once one invalidation has asked for erasing, later ones without it do not cancel the
        // request.
        w.updateErase = w.updateErase || erase;
    }
    NotePaintNeeded(w.self);
}

void FreeWindowDCs(Window& w) {
    std::vector<HDC> dcs;
    {
        std::lock_guard<std::mutex> g(w.dcLock);
        // Swapping the list out lets the DCs be freed without holding dcLock.
        dcs.swap(w.dcs);
    }
    for (HDC hdc : dcs)
        FreeWindowDC(hdc);
    // The window's own DC is not in the tracked list and is freed separately.
    if (w.ownDC)
        FreeWindowDC(w.ownDC);
    w.ownDC = nullptr;
}

} // namespace platform

using namespace platform;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    auto w = LookupWindow(hwnd);
    if (!w)
        return FALSE;
    AddUpdate(*w, rect, erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    auto w = LookupWindow(hwnd);
    if (!w)
        return FALSE;
    std::lock_guard<std::mutex> g(w->paintLock);
    if (w->hasUpdate) {
        w->update = rect ? Subtract(w->update, *rect) : RECT{0, 0, 0, 0};
        // Cutting everything away ends the pending update, and the erase request goes with it.
        w->hasUpdate = !IsEmpty(w->update);
        w->updateErase = w->updateErase && w->hasUpdate;
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
    auto w = LookupWindow(hwnd);
    if (!w)
        return FALSE;
    std::lock_guard<std::mutex> g(w->paintLock);
    if (rect)
        *rect = w->hasUpdate ? w->update : RECT{0, 0, 0, 0};
    return w->hasUpdate ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    if (!w)
        return FALSE;
    return OnInterface([&] {
        bool pending;
        {
            // The lock must end before WM_PAINT is sent: BeginPaint takes the same mutex, which is
            // not recursive, and would block on it.
            std::lock_guard<std::mutex> g(w->paintLock);
            pending = w->hasUpdate;
        }
        if (pending && IsShowing(*w))
            CallProcedure(hwnd, WM_PAINT, 0, 0);
        return TRUE;
    });
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    auto w = LookupWindow(hwnd);
    if (!w || !ps)
        return nullptr;
    *ps = PAINTSTRUCT{};
    bool erase;
    {
        std::lock_guard<std::mutex> g(w->paintLock);
        ps->rcPaint = w->hasUpdate ? w->update : RECT{0, 0, 0, 0};
        erase = w->hasUpdate && w->updateErase;
        // The update is cleared before any drawing, so an invalidation made while painting counts
        // as a new one and is not lost.
        w->hasUpdate = false;
        w->updateErase = false;
    }
    ps->hdc = w->ownDC ? w->ownDC : TrackedDC(*w);
    if (ps->hdc && erase) {
        ErasingScope scope(*w, &ps->rcPaint);
        LRESULT erased = CallProcedure(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(ps->hdc), 0);
        // A zero answer means the procedure did not erase, and fErase passes that on to the
        // painting code.
        ps->fErase = erased ? FALSE : TRUE;
    }
    return ps->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    auto w = LookupWindow(hwnd);
    if (!w || !ps)
        return FALSE;
    // The window's own DC survives EndPaint, so only a tracked one is given back.
    if (ps->hdc != w->ownDC)
        ReleaseTracked(*w, ps->hdc);
    return TRUE;
}

HDC GetDC(HWND hwnd) {
    if (!hwnd)
        return NewScreenDC();
    auto w = LookupWindow(hwnd);
    if (!w)
        return nullptr;
    return w->ownDC ? w->ownDC : TrackedDC(*w);
}

HDC GetDevicePixelDC(HWND hwnd) {
    auto w = LookupWindow(hwnd);
    // This DC is tracked even when the window has its own, so ReleaseDC frees it.
    return w ? TrackedDC(*w, true) : nullptr;
}

int ReleaseDC(HWND hwnd, HDC hdc) {
    if (!hwnd)
        return ReleaseScreenDC(hdc) ? 1 : 0;
    auto w = LookupWindow(hwnd);
    if (!w || !hdc)
        return 0;
    // Releasing the window's own DC succeeds without freeing it, since later GetDC and BeginPaint
    // calls return the same one.
    if (hdc == w->ownDC)
        return 1;
    return ReleaseTracked(*w, hdc) ? 1 : 0;
}
