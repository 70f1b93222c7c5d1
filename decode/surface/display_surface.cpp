/*
 * Holds the shared picture and its placement, and compares the decoded size with the shown one. A
 * natural size of 0 stands for a full decode, so the surface's own sides answer instead.
 */
#include "decode/surface/display_surface.h"

DisplaySurface Surface;
Placement Place;
std::atomic<bool> ReportFlag{false};

void ResetSurfaceHeader() {
    Surface.header = BITMAPINFOHEADER{};
    Surface.header.biSize = sizeof(BITMAPINFOHEADER);
    Surface.header.biPlanes = 1;
    Surface.header.biCompression = BI_RGB;
    Surface.naturalWidth = 0;
    Surface.naturalHeight = 0;
}

std::int32_t NaturalWidth() {
    return Surface.naturalWidth > 0 ? Surface.naturalWidth : Surface.header.biWidth;
}

std::int32_t NaturalHeight() {
    return Surface.naturalHeight > 0 ? Surface.naturalHeight : Surface.header.biHeight;
}

// A reduced decode 1500 wide shown at 3000 gives true; a full decode gives false at any zoom.
bool ShownAboveDecode() {
    return Surface.naturalWidth > 0 && (Place.shownWidth > Surface.header.biWidth ||
                                        Place.shownHeight > Surface.header.biHeight);
}

bool ShownScaled() {
    return Place.shownWidth != Surface.header.biWidth ||
           Place.shownHeight != Surface.header.biHeight;
}
