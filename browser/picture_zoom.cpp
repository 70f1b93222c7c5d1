/*
 * Turns wheel movement over the view pane into a new View.Zoom and a placement that keeps the
 * picture point under the pointer where it is. The zoom belongs to one entry, remembered by folder
 * and name in zoomedEntry. ForgetZoomOfOtherEntries compares that with the current entry and sets
 * the zoom back to 0, meaning none, once another is current.
 */
#include "browser/picture_zoom.h"

#include "browser/wheel_notches.h"
#include "browser/zoom_steps.h"
#include "catalog/current_entry.h"
#include "catalog/file_kind.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/load_scale.h"
#include "decode/surface/picture_fit.h"
#include "decode/surface/surface_placement.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "state/view_drawing.h"
#include "state/view_state.h"

#include <string>

namespace {

// The folder and name of the entry the zoom belongs to.
std::string zoomedEntry;

// A file name cannot contain '|', so folder and name stay distinct. Without a current entry the
// key is empty.
std::string CurrentEntryKey() {
    const FileEntry* entry = CurrentEntry();
    char directory[MAX_PATH];
    if (!entry || !GetCurrentDirectoryA(sizeof directory, directory))
        return {};
    return std::string(directory) + '|' + entry->FoundName;
}

bool PictureShown() {
    const FileEntry* entry = CurrentEntry();
    return !Browse.ThumbMode && entry && IsPictureKind(entry->Kind) && Surface.header.biWidth > 0;
}

// The pointer in the pane's device pixels.
POINT PointerInPane(LPARAM lParam) {
    // Wheel messages give screen coordinates, which are negative on a monitor left of or above the
    // main one. The cast to short keeps the sign: 0xFFF6 becomes -10, not 65526.
    POINT at{static_cast<short>(LOWORD(static_cast<DWORD>(lParam))),
             static_cast<short>(HIWORD(static_cast<DWORD>(lParam)))};
    ScreenToClient(Shell.ViewPane, &at);
    return PicturePoint(at);
}

// Place at the new zoom, panned so that pointer stays over the same picture point.
void PlaceZoomed(double zoom, POINT pointer, PictureSize pane) {
    // Copied first because PlacePicture overwrites Place, and the old origin, scroll and shown
    // size are needed to find the point under the pointer.
    const Placement before = Place;
    View.Zoom = zoom;
    PlacePicture(View.PaneRect);
    Place.scrollX = ScrollKeepingPoint(pointer.x, before.originX, before.scrollX, before.shownWidth,
                                       Place.shownWidth, pane.width);
    Place.scrollY = ScrollKeepingPoint(pointer.y, before.originY, before.scrollY,
                                       before.shownHeight, Place.shownHeight, pane.height);
}

} // namespace

void ZoomPictureByWheel(WPARAM wParam, LPARAM lParam) {
    static int rest = 0;
    // Called before PictureShown is tested, so rest is kept up to date even when there is nothing
    // to zoom.
    const int notches = WheelNotches(rest, wParam);
    if (notches == 0 || !PictureShown())
        return;
    const PictureSize pane = PaneInPicturePixels();
    const PictureSize natural{NaturalWidth(), NaturalHeight()};
    const double current = DefaultOrZoomScale(natural, pane);
    const double zoom = ZoomStep(current, FitScale(natural, pane), notches);
    if (zoom == current)
        return;
    // The zoom and the placement change together inside the claim; the redraw is requested after
    // its release.
    ClaimBlit();
    PlaceZoomed(zoom, PointerInPane(lParam), pane);
    ReleaseBlit();
    zoomedEntry = CurrentEntryKey();
    // A decode reduced below the new size would show blurred: the file is read again.
    if (ShownAboveDecode())
        Browse.LoadPending = true;
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
}

// Reading the same entry again, as LoadPending asks for, keeps its zoom. Testing View.Zoom first
// saves building the key when nothing is zoomed.
void ForgetZoomOfOtherEntries() {
    if (View.Zoom > 0 && CurrentEntryKey() != zoomedEntry)
        View.Zoom = 0;
}
