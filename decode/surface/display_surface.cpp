#include "decode/surface/display_surface.h"

DisplaySurface Surface;
Placement Place;
std::atomic<bool> ReportFlag{false};

void ResetSurfaceHeader() {
    Surface.header = BITMAPINFOHEADER{};
    Surface.header.biSize = sizeof(BITMAPINFOHEADER);
    Surface.header.biPlanes = 1;
    Surface.header.biCompression = BI_RGB;
}
