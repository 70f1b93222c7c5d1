/*
 * Queries X windows and sends them requests over a connection the caller opens and keeps. The
 * queries wait for the server's reply, so a result describes that moment and may be stale soon
 * after; process number and title both come from one property reader. The two functions that send
 * expect no reply, so they flush Xlib's output buffer themselves to get their requests on the way.
 */
#include "tests/e2e/x_windows.h"

#include <X11/Xlib.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace e2e {
namespace {

// The first item of a property, as bytes; empty when the window has none of that type.
std::string Property(XDisplay* x, XWindow w, const char* name, Atom type) {
    Atom actual;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    const Atom atom = XInternAtom(x, name, False);
    // The length is counted in 32-bit units, so 1 << 16 reads at most 256 KiB and a longer value
    // is cut there.
    if (XGetWindowProperty(x, w, atom, 0, 1 << 16, False, type, &actual, &format, &count,
                           &remaining, &data) != Success ||
        !data)
        return "";
    // Xlib hands 32-bit items over as longs.
    const std::size_t itemSize = format == 32 ? sizeof(long) : static_cast<std::size_t>(format) / 8;
    std::string bytes;
    // For a property of another type the server reports that type and no items, so the result
    // stays empty.
    if (actual == type)
        bytes.assign(reinterpret_cast<const char*>(data), count * itemSize);
    XFree(data);
    return bytes;
}

bool Mapped(XDisplay* x, XWindow w) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(x, w, &attributes) && attributes.map_state == IsViewable;
}

} // namespace

// The size check turns a missing property into 0 before anything is read; where long has 8 bytes,
// one item fills 8 bytes here.
pid_t WindowProcess(XDisplay* x, XWindow w) {
    const std::string value = Property(x, w, "_NET_WM_PID", XA_CARDINAL);
    return value.size() >= sizeof(long)
               ? static_cast<pid_t>(*reinterpret_cast<const long*>(value.data()))
               : 0;
}

std::vector<XWindow> MappedTopLevels(XDisplay* x, pid_t pid) {
    Window root, parent;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<XWindow> windows;
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count))
        return windows;
    // A window without a process number is left out even when pid is 0. Only direct children of
    // the root are looked at, so a window placed inside a window manager's frame is not found.
    for (unsigned i = 0; i < count; ++i)
        if (Mapped(x, children[i]) && WindowProcess(x, children[i]) != 0 &&
            (pid == 0 || WindowProcess(x, children[i]) == pid))
            windows.push_back(children[i]);
    if (children)
        XFree(children);
    return windows;
}

Rect RootRectangle(XDisplay* x, XWindow w) {
    XWindowAttributes attributes;
    Window child;
    Rect r;
    // The attributes' own x and y are relative to the parent, so the window's origin is translated
    // to the root instead.
    if (!XGetWindowAttributes(x, w, &attributes) ||
        !XTranslateCoordinates(x, w, DefaultRootWindow(x), 0, 0, &r.x, &r.y, &child))
        return {};
    r.width = attributes.width;
    r.height = attributes.height;
    return r;
}

std::string WindowTitle(XDisplay* x, XWindow w) {
    const std::string title = Property(x, w, "_NET_WM_NAME", XInternAtom(x, "UTF8_STRING", False));
    return title.empty() ? Property(x, w, "WM_NAME", XA_STRING) : title;
}

void SetResources(XDisplay* x, const std::string& resources) {
    XChangeProperty(x, DefaultRootWindow(x), XInternAtom(x, "RESOURCE_MANAGER", False), XA_STRING,
                    8, PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                    static_cast<int>(resources.size()));
    XFlush(x);
}

void RequestClose(XDisplay* x, XWindow w) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window. That client decides what to do, so the window may still be open on return.
    XSendEvent(x, w, False, NoEventMask, &event);
    XFlush(x);
}

} // namespace e2e
