// The window objects behind HWNDs, their classes, and the table that hands out their handles:
// the records the message queue delivers to and the window layer above it works on.
// Everything here belongs to the interface thread, except what is marked thread-safe.
#pragma once

#include "platform/gdi/pixel_store.h"
#include "platform/tables/handle_table.h"
#include "platform/win_window.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    std::string menuName;      // empty when the menu is given by number, or none
    std::uintptr_t menuId = 0; // MAKEINTRESOURCEA menus
};

struct ScrollState {
    int min = 0;
    int max = 100;
    int pos = 0;
    bool shown = false;
};

// The Qt side's part of a window (widgets); opaque to the core. The window record owns it, so
// it goes with the record on every path, a window still open at exit included.
struct BackendWindow;
struct BackendWindowDeleter {
    void operator()(BackendWindow* backend) const; // the Qt side's
};

struct Window {
    HWND self = nullptr;
    std::shared_ptr<const WindowClass> cls;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;      // child windows
    HWND owner = nullptr;       // top-level windows
    std::vector<HWND> children; // creation order
    LONG_PTR id = 0;
    HMENU menu = nullptr;
    LONG_PTR userData = 0;
    std::string text;

    // Outer rectangle: in the parent's client coordinates for a child window, in screen
    // coordinates for a top-level one.
    RECT outer{0, 0, 0, 0};
    // Client size, readable from any thread.
    std::atomic<int> clientWidth{0};
    std::atomic<int> clientHeight{0};
    POINT minTrack{0, 0}; // outer size, from WM_GETMINMAXINFO
    bool maximized = false;
    RECT restored{0, 0, 0, 0}; // the outer rectangle before maximising
    ScrollState bars[2];       // SB_HORZ, SB_VERT

    std::atomic<bool> visible{false}; // the window's own flag (ancestors aside)
    bool enabled = true;
    bool destroying = false;

    // Client pixels; the object stays for the window's life and is resized in place.
    std::shared_ptr<PixelStore> store;
    HDC ownDC = nullptr; // CS_OWNDC classes
    std::mutex dcLock;
    std::vector<HDC> dcs; // from GetDC/BeginPaint, not yet released

    // Update region (a bounding rectangle) in client coordinates; thread-safe under paintLock.
    std::mutex paintLock;
    bool hasUpdate = false;
    bool updateErase = false;
    RECT update{0, 0, 0, 0};
    const RECT* erasing = nullptr; // the area BeginPaint is erasing, during WM_ERASEBKGND

    // Present requests from GDI, coalesced until the Qt side takes them; under presentLock.
    std::mutex presentLock;
    bool presentPending = false;
    RECT presentRect{0, 0, 0, 0};

    std::unique_ptr<BackendWindow, BackendWindowDeleter> backend;

    bool IsChild() const { return (style & WS_CHILD) != 0; }
};

HandleTable<Window>& Windows();

// The live window behind hwnd, or null. Thread-safe.
std::shared_ptr<Window> LookupWindow(HWND hwnd);

// The top-level window that contains hwnd (hwnd itself for a top-level window), or null.
HWND TopLevelOf(HWND hwnd);
// Whether hwnd is ancestor or one of its descendants.
bool IsWithin(HWND hwnd, HWND ancestor);
// Whether the window and all its ancestors are visible.
bool IsShowing(const Window& w);

} // namespace platform
