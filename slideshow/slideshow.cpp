#include "slideshow/slideshow.h"

#include "catalog/rescan.h"
#include "decode/jpeg/background_decode.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/load_picture.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/load_scale.h"
#include "slideshow/slide_order.h"
#include "slideshow/slide_paint.h"
#include "slideshow/slide_seek.h"
#include "state/box_hold.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "state/slide_window.h"
#include "state/view_drawing.h"
#include "state/view_state.h"

namespace {

constexpr UINT_PTR kSlideTimer = 1;
// The pause is counted in ticks of a second; without a pause every tick of the fastest timer
// shows the next slide, as fast as pictures load.
constexpr UINT kTick = 1000;
constexpr UINT kFastTick = 1;
// The size asked for; maximising makes the window the whole screen.
constexpr int kAskedWidth = 1600;
constexpr int kAskedHeight = 1200;

// The first slide comes one tick after the start; until then the show is black.
void PaintSurfaceBlack() {
    const RECT picture = {0, 0, Surface.header.biWidth, Surface.header.biHeight};
    FillRect(SurfaceContext(), &picture, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

// Loads the slide at SlidePos; false when it left nothing to show. A fatal decoder error is
// answered here instead of by the restart: the decoder has let go of the picture and its
// file already, and the restart's rescan would clear the marks a marked show goes by. A slide
// fitted to the screen is decoded no larger than it is shown, where its reader can.
bool LoadSlide() {
    RECT client;
    GetClientRect(SlideWindow, &client);
    const POINT screen = PicturePoint(POINT{client.right, client.bottom});
    const FitLoadsInto fit(PictureSize{screen.x, screen.y});
    return LoadWithoutRestart([] { return LoadPictureToCopy(Slides.SlidePos); });
}

// One tick. A slide that cannot be shown leaves the previous one on the screen and the
// countdown at 0, so that the next tick seeks on from it.
void Step(HWND hwnd) {
    if (Slides.SlideCountdown > 0 && --Slides.SlideCountdown > 0)
        return;
    if (!SeekNextSlide()) {
        DestroyWindow(hwnd);
        return;
    }
    if (!LoadSlide())
        return;
    Slides.SlideCountdown = Prefs.PauseLength;
    InvalidateRect(hwnd, nullptr, FALSE);
}

void HandleCreate(HWND hwnd) {
    SlideWindow = hwnd;
    BoxesHeldBack = true;
    SetTimer(hwnd, kSlideTimer, Prefs.PauseLength != 0 ? kTick : kFastTick, nullptr);
}

// The browser takes over again: the keys go to the main window, and the view pane loads the
// current entry afresh, since the surface holds the last slide.
void HandleDestroy(HWND hwnd) {
    KillTimer(hwnd, kSlideTimer);
    SlideWindow = nullptr;
    BoxesHeldBack = false;
    ReloadPanes();
    SetFocus(Shell.MainWindow);
}

// The show's window over the whole screen; its creation starts the timer. The keys come to
// it, so that the key that ends the show never reaches the browser behind it.
HWND OpenShowWindow() {
    HWND window =
        CreateWindowExA(0, "SlideClass", nullptr, WS_POPUP | WS_MAXIMIZE, 0, 0, kAskedWidth,
                        kAskedHeight, nullptr, nullptr, Shell.Instance, nullptr);
    if (window) {
        ShowWindow(window, SW_SHOW);
        SetFocus(window);
    }
    return window;
}

} // namespace

// Entry 0 is considered first (SlidePos starts before it): in a root directory it can be a
// picture, which HasSlides counted.
void StartSlideshow() {
    if (SlideWindow)
        return;
    if (!HasSlides()) {
        MessageBoxA(Shell.MainWindow, "No marked or viewable files?", "Nothing to display.", MB_OK);
        return;
    }
    StopDecode();
    PaintSurfaceBlack();
    HWND window = OpenShowWindow();
    if (!window)
        return;
    GetClientRect(window, &View.PaneRect);
    ClearShown();
    Slides.SlidePos = -1;
    Slides.SlideCountdown = 0;
}

void EndSlideshow() {
    if (SlideWindow)
        DestroyWindow(SlideWindow);
}

LRESULT CALLBACK SlideWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        HandleCreate(hwnd);
        return 0;
    case WM_DESTROY:
        HandleDestroy(hwnd);
        return 0;
    case WM_PAINT:
        PaintSlide(hwnd);
        return 0;
    case WM_TIMER:
        Step(hwnd);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        DestroyWindow(hwnd); // any key, Alt combinations included
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}
