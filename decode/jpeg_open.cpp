/*
 * Takes a JPEG from its path to a started decompression with a surface set up and placed for it,
 * or leaves an empty surface and answers false.
 */
#include "decode/jpeg_open.h"

#include "decode/display_surface.h"
#include "decode/jpeg_decoder.h"
#include "decode/jpeg_restart.h"
#include "decode/jpeg_surface.h"
#include "decode/surface_placement.h"
#include "state/view_state.h"

namespace {

bool LeaveNoPicture() {
    ReleaseJpegDecode();
    ResetSurfaceHeader();
    PlacePicture(View.PaneRect);
    return false;
}

} // namespace

bool OpenJpegPicture(const char* path, void (*options)()) {
    if (SkippedAfterRestart(path))
        return LeaveNoPicture();
    if (!BeginJpegDecode(path)) {
        if (!Jpeg.file)
            return LeaveNoPicture();
        AbandonJpegDecode(path);
    }
    if (!StartJpegDecompress(options))
        AbandonJpegDecode(path);
    // Needs the started decompression, whose quantising decides between 8 and 24 bits per pixel.
    SetUpJpegSurface();
    PlacePicture(View.PaneRect);
    return true;
}
