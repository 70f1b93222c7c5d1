// Stand-ins for the PCX, GIF and BMP readers and the Targa and PPM conversion: a load leaves
// the surface without a picture and, when it would draw, the pane empty; the conversion
// writes nothing.
#include "decode/display_surface.h"
#include "decode/readers.h"
#include "decode/surface_painting.h"
#include "decode/surface_placement.h"
#include "state/view_state.h"

namespace {

void LeaveSurfaceEmpty(bool draw) {
    ResetSurfaceHeader();
    PlacePicture(View.PaneRect);
    if (draw)
        PaintEmptyPane();
}

} // namespace

void ReadPcx(const char*) {
    LeaveSurfaceEmpty(true);
}
void ReadGif(const char*, bool displayNow) {
    LeaveSurfaceEmpty(displayNow);
}
void ReadBmp(const char*, bool displayNow) {
    LeaveSurfaceEmpty(displayNow);
}
void ConvertToJpeg(const char*, std::int32_t) {}
