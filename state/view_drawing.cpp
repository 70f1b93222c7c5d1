/*
 * Creates the pane's drawing contexts, font and thumbnail bitmap together and keeps them in one
 * static record that the accessors read from. CreateViewDrawing must run before any accessor is of
 * use, and ReleaseViewDrawing must get the same window.
 */
#include "state/view_drawing.h"

#include "state/pane_font.h"

namespace {

constexpr int kThumbSide = 48;

struct ViewDrawing {
    HWND view = nullptr;
    HDC viewContext = nullptr;
    HDC pictureContext = nullptr;
    HFONT captionFont = nullptr;
    // What the context held before our font went in, to be put back before the font is deleted.
    HGDIOBJ firstFont = nullptr;
    HDC surfaceContext = nullptr;
    HDC thumbWork = nullptr;
    HBITMAP thumbBitmap = nullptr;
    HGDIOBJ firstThumbBitmap = nullptr;
};

ViewDrawing Drawing;

} // namespace

void CreateViewDrawing(HWND view) {
    Drawing.view = view;
    Drawing.viewContext = GetDC(view);
    Drawing.pictureContext = GetDevicePixelDC(view);
    Drawing.captionFont = CreatePaneFont();
    Drawing.firstFont = SelectObject(Drawing.viewContext, Drawing.captionFont);
    Drawing.surfaceContext = CreateCompatibleDC(Drawing.viewContext);
    Drawing.thumbWork = CreateCompatibleDC(Drawing.viewContext);
    // Made from the pane's context, as a new memory context holds a monochrome bitmap and would
    // give a monochrome one.
    Drawing.thumbBitmap = CreateCompatibleBitmap(Drawing.viewContext, kThumbSide, kThumbSide);
    Drawing.firstThumbBitmap = SelectObject(Drawing.thumbWork, Drawing.thumbBitmap);
    SetStretchBltMode(Drawing.viewContext, HALFTONE);
    SetStretchBltMode(Drawing.surfaceContext, HALFTONE);
    SetStretchBltMode(Drawing.thumbWork, HALFTONE);
    SetBkMode(Drawing.viewContext, TRANSPARENT);
}

void ReleaseViewDrawing(HWND view) {
    // GDI does not delete an object that is still selected into a context, so each first object
    // goes back in before ours is deleted.
    SelectObject(Drawing.viewContext, Drawing.firstFont);
    DeleteObject(Drawing.captionFont);
    SelectObject(Drawing.thumbWork, Drawing.firstThumbBitmap);
    DeleteObject(Drawing.thumbBitmap);
    DeleteDC(Drawing.thumbWork);
    DeleteDC(Drawing.surfaceContext);
    ReleaseDC(view, Drawing.pictureContext);
    ReleaseDC(view, Drawing.viewContext);
    // Null handles again, so the accessors hand out no released context.
    Drawing = ViewDrawing{};
}

HDC ViewContext() {
    return Drawing.viewContext;
}
HDC PictureContext() {
    return Drawing.pictureContext;
}
POINT PicturePoint(POINT logical) {
    LogicalToPhysicalPointForPerMonitorDPI(Drawing.view, &logical);
    return logical;
}
HDC SurfaceContext() {
    return Drawing.surfaceContext;
}
HDC ThumbWork() {
    return Drawing.thumbWork;
}
HBITMAP ThumbBitmap() {
    return Drawing.thumbBitmap;
}
