/*
 * Separates two failures: a picture that is skipped or cannot be opened returns false with an
 * empty surface, while one the library rejects leaves through the exception of AbandonJpegDecode.
 */
#include "decode/jpeg/jpeg_open.h"

#include "decode/jpeg/jpeg_decoder.h"
#include "decode/jpeg/jpeg_restart.h"
#include "decode/jpeg/jpeg_surface.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_placement.h"
#include "state/view_state.h"

void LeaveNoJpegPicture() {
    ReleaseJpegDecode();
    ResetSurfaceHeader();
    PlacePicture(View.PaneRect);
}

bool OpenJpegPicture(const char* path, void (*options)()) {
    if (SkippedAfterRestart(path)) {
        LeaveNoJpegPicture();
        return false;
    }
    if (!BeginJpegDecode(path)) {
        // A file still held means it did open and the library failed on its header.
        if (!Jpeg.file) {
            LeaveNoJpegPicture();
            return false;
        }
        AbandonJpegDecode(path);
    }
    if (!StartJpegDecompress(options))
        AbandonJpegDecode(path);
    SetUpJpegSurface();
    PlacePicture(View.PaneRect);
    return true;
}
