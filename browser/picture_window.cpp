#include "browser/picture_window.h"

#include "browser/picture_copy.h"
#include "browser/title.h"
#include "catalog/file_entry.h"
#include "catalog/file_kind.h"
#include "decode/load_picture.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/load_scale.h"
#include "decode/surface/picture_fit.h"
#include "state/browsing_state.h"
#include "state/options.h"
#include "state/shell_state.h"

#include <algorithm>

namespace {

// A title bar, a system menu and a minimise box, but no sizing border and no maximise box.
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// The frame around the client area: 3 pixels a side and the caption above.
constexpr int kFrameWidth = 6;
constexpr int kFrameHeight = 25;

// The screen's pixels in 96ths of a window pixel: the copy is made and drawn in the screen's
// own pixels, one a picture pixel, as the view pane shows a picture.
LONG Dpi() {
    return static_cast<LONG>(GetDpiForWindow(Shell.MainWindow));
}

// The largest client area a window on the screen can have, in screen pixels.
PictureSize LargestClient() {
    POINT largest{GetSystemMetrics(SM_CXSCREEN) - kFrameWidth,
                  GetSystemMetrics(SM_CYSCREEN) - kFrameHeight};
    LogicalToPhysicalPointForPerMonitorDPI(Shell.MainWindow, &largest);
    return {largest.x, largest.y};
}

// The window pixels that hold screen pixels, rounded up.
LONG WindowPixels(LONG screenPixels) {
    return (screenPixels * 96 + Dpi() - 1) / Dpi();
}

// The picture's own size, however reduced its decode is.
PictureSize NaturalPicture() {
    return {NaturalWidth(), NaturalHeight()};
}

// Whether the copy is the picture reduced to fit the screen.
bool CopyReduced() {
    return Opts.FitLarge && FitScale(NaturalPicture(), LargestClient()) < 1.0;
}

// The copy's size in screen pixels: the picture's, reduced to fit the screen while large pictures
// are fitted, else cut to the largest client area. The window has no scroll bars and cannot grow,
// so a larger copy would only hold pixels no one can see (a 6000 x 4000 picture alone is 72 MB).
SIZE CopySize() {
    const PictureSize picture = NaturalPicture();
    const PictureSize largest = LargestClient();
    if (CopyReduced()) {
        const PictureSize fitted = ScaledSize(picture, FitScale(picture, largest));
        return {fitted.width, fitted.height};
    }
    return {std::min<LONG>(picture.width, largest.width),
            std::min<LONG>(picture.height, largest.height)};
}

// The entry is named by its new window from the start, so that whatever happens afterwards
// its destruction releases the copy.
LRESULT HandleCreate(HWND hwnd, const CREATESTRUCTA& create) {
    FileEntry& entry = *static_cast<FileEntry*>(create.lpCreateParams);
    entry.PicWindow = hwnd;
    const SIZE size = CopySize();
    return TakePictureCopy(entry, size.cx, size.cy, CopyReduced()) ? 0 : -1;
}

// Begins and ends painting even when no entry names the window any more, so that its paint
// is done with.
void HandlePaint(HWND hwnd) {
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    HDC pixels = GetDevicePixelDC(hwnd);
    for (int i = 0; i < Table.Count; ++i)
        if (Table.storage[i].PicWindow == hwnd)
            PaintPictureCopy(Table.storage[i], pixels);
    ReleaseDC(hwnd, pixels);
    EndPaint(hwnd, &ps);
    UpdateTitle();
}

void HandleDestroy(HWND hwnd) {
    for (int i = 0; i < Table.Count; ++i)
        if (Table.storage[i].PicWindow == hwnd)
            ReleasePictureCopy(Table.storage[i]);
}

} // namespace

void OpenPictureWindow(int index) {
    if (index < 0 || index >= Table.Count)
        return;
    FileEntry& entry = Table.storage[index];
    if (!IsPictureKind(SniffKind(entry.FoundName)) || entry.PicWindow)
        return;
    {
        // Decoded no larger than the copy, where the reader can.
        const FitLoadsInto fit(LargestClient());
        if (!LoadPictureToCopy(index))
            return;
    }
    // The pane shows the surface too: one it shows larger than this decode is read again.
    if (ShownAboveDecode())
        Browse.LoadPending = true;
    const SIZE size = CopySize();
    HWND window =
        CreateWindowExA(0, "PicClass", entry.Name, kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                        WindowPixels(size.cx) + kFrameWidth, WindowPixels(size.cy) + kFrameHeight,
                        nullptr, nullptr, Shell.Instance, &entry);
    if (window)
        ShowWindow(window, SW_SHOW);
}

LRESULT CALLBACK PictureWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return HandleCreate(hwnd, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_PAINT:
        HandlePaint(hwnd);
        return 0;
    case WM_DESTROY:
        HandleDestroy(hwnd);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}
